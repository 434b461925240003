// The cases of the byte-identity test: the sample house and two generated buildings, each
// calculated in full (every run in sequence) as a linear static and as a modal project in a
// folder of its own. The files a case leaves in its folder are kept under
// tests/calculation/riferimento/<nome>, written by genera_riferimento.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

// The sample house; 3 storeys of 4 × 2 rooms under the 2008 code; 4 storeys of 5 × 2 rooms
// under the 2005 code whose walls differ from storey to storey.
enum class EdificioRiferimento { Esempio, Griglia, Variato };

struct CasoRiferimento {
    std::string nome;  // also the name of its folder
    EdificioRiferimento edificio;
    int16_t verifica;  // 1 linear static, 2 modal
};

std::vector<CasoRiferimento> CasiRiferimento();

// Empties `cartella` and calculates the case there; false when a step fails. Needs the program
// folder's Files.
bool CalcolaRiferimento(const CasoRiferimento& caso, const std::filesystem::path& cartella);
