// Writes the fixture folders of the result-file tests: the sample house calculated in full as
// a linear static and as a modal project, each in a folder of its own with its result files.
//   genera_risultati <folder>   (writes <folder>/lineare and <folder>/modale)
#include "cartellarisultati.h"

#include "cartellaprogramma.h"

#include <filesystem>
#include <iostream>

namespace fs = std::filesystem;

int main(int argc, char* argv[])
{
    if (argc != 2) {
        std::cerr << "uso: genera_risultati <cartella>\n";
        return 2;
    }
    platform::ScriptedPlatform piattaforma;
    const fs::path radice = fs::temp_directory_path() / "lapidara-genera-risultati";
    fs::remove_all(radice);
    PreparaCartellaProgramma(piattaforma, radice);
    const bool riuscito = CalcolaEsempio(fs::path(argv[1]) / "lineare", 1) && CalcolaEsempio(fs::path(argv[1]) / "modale", 2);
    for (const auto& box : piattaforma.messageBoxes.Shown())
        std::cerr << box.text << '\n';
    fs::remove_all(radice);
    return riuscito ? 0 : 1;
}
