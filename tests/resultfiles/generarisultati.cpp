// Writes the fixture folders of the result-file tests: the sample house calculated in full as
// a linear static and as a modal project, each in a folder of its own with its result files.
//   genera_risultati <folder>   (writes <folder>/lineare and <folder>/modale)
#include "finestradoppia.h"

#include "calculation/finestracalcolo.h"
#include "model/globals.h"
#include "model/sisma.h"
#include "platform/scriptedplatform.h"
#include "projectfiles/capri.h"
#include "projectfiles/csalva.h"

#include <filesystem>
#include <iostream>
#include <string>

namespace fs = std::filesystem;

namespace {

bool Calcola(const fs::path& cartella, int16_t verifica)
{
    fs::remove_all(cartella);
    fs::create_directories(cartella);
    const fs::path esempi = fs::path(LAPIDARA_SOURCE_DIR) / "examples";
    for (const auto& voce : fs::directory_iterator(esempi))
        if (voce.path().stem() == "casa-due-piani")
            fs::copy_file(voce.path(), cartella / ("casa" + voce.path().extension().string()));
    const std::string progetto = (cartella / "casa.mur").string();
    globals::InizializzaModello();
    FinestraDoppia finestra;
    if (!projectfiles::Capri(finestra).Nome(progetto))
        return false;
    globals::FileAperto = progetto;
    globals::ParametriSismici->Verifica = verifica;
    if (!projectfiles::Csalva().Nome(progetto))
        return false;
    Analisi::FinestraCalcolo calcolo;
    calcolo.Apertura();
    return calcolo.Esegui(Analisi::Esecuzione::Sequenza);
}

}  // namespace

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
    const bool riuscito = Calcola(fs::path(argv[1]) / "lineare", 1) && Calcola(fs::path(argv[1]) / "modale", 2);
    for (const auto& box : piattaforma.messageBoxes.Shown())
        std::cerr << box.text << '\n';
    fs::remove_all(programma);
    return riuscito ? 0 : 1;
}
