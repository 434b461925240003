// The sample project of examples/: a two-storey masonry house of 10 x 8 m with an inner
// wall, doors and windows, two materials, floor and roof loads grouped in two load sets,
// four load conditions and the seismic data of the 2008 code.
#pragma once

#include <filesystem>
#include <string>

// Replaces the global model and the general data with the house.
void CostruisciCasaDuePiani();

// Copies the house's files from examples/ into `cartella`, each named `nome` with its own
// extension, over a file of that name; the path of the copy's main file.
std::filesystem::path CopiaCasaDuePiani(const std::filesystem::path& cartella,
                                        const std::string& nome = "casa-due-piani");
