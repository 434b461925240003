// Writes the fixture folders of the result-file tests: the sample house calculated in full as
// a linear static and as a modal project, each in a folder of its own with its result files.
//   genera_risultati <folder>   (writes <folder>/lineare and <folder>/modale)
#include "cartellarisultati.h"

#include "platform/scriptedplatform.h"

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
    const fs::path programma = fs::temp_directory_path() / "lapidara-genera-risultati";
    fs::remove_all(programma);
    fs::create_directories(programma);
    fs::copy(fs::path(LAPIDARA_SOURCE_DIR) / "Files", programma / "Files", fs::copy_options::recursive);
    piattaforma.folders.programFolder = programma;
    piattaforma.folders.userDataFolder = programma / "utente";
    const bool riuscito = CalcolaEsempio(fs::path(argv[1]) / "lineare", 1) && CalcolaEsempio(fs::path(argv[1]) / "modale", 2);
    for (const auto& box : piattaforma.messageBoxes.Shown())
        std::cerr << box.text << '\n';
    fs::remove_all(programma);
    return riuscito ? 0 : 1;
}
