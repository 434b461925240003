// Writes the kept files of the byte-identity test: every case of CasiRiferimento calculated in
// a folder of its own, <folder>/<case name>.
//   genera_riferimento tests/calculation/riferimento
#include "casiriferimento.h"

#include "cartellaprogramma.h"

#include <filesystem>
#include <iostream>

namespace fs = std::filesystem;

int main(int argc, char* argv[])
{
    if (argc != 2) {
        std::cerr << "uso: genera_riferimento <cartella>\n";
        return 2;
    }
    platform::ScriptedPlatform piattaforma;
    const fs::path radice = fs::temp_directory_path() / "lapidara-genera-riferimento";
    fs::remove_all(radice);
    PreparaCartellaProgramma(piattaforma, radice);
    bool riuscito = true;
    for (const CasoRiferimento& caso : CasiRiferimento())
        if (!CalcolaRiferimento(caso, fs::path(argv[1]) / caso.nome)) {
            std::cerr << caso.nome << ": calcolo interrotto\n";
            riuscito = false;
        }
    for (const auto& box : piattaforma.messageBoxes.Shown())
        std::cerr << box.text << '\n';
    fs::remove_all(radice);
    return riuscito && piattaforma.messageBoxes.Shown().empty() ? 0 : 1;
}
