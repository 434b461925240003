/*
 * Sets up and clears the state a vertical-load test runs on. SetUp resets the global model and
 * gives the platform and the project path a folder of the test's own; TearDown empties the path
 * and deletes the folder. The builders add to the global lists, so a storey must exist before a
 * panel is placed on it, and a result file is found by adding its suffix to the project's base
 * name.
 */
#include "modelloprova.h"

#include "model/carichi.h"
#include "model/condizioni.h"
#include "model/globals.h"
#include "model/materiali.h"
#include "model/nodi.h"
#include "textio/numbers.h"

#include <algorithm>

#include <unistd.h>

namespace fs = std::filesystem;

void ModelloProva::SetUp()
{
    globals::InizializzaModello();
    piattaforma.folders.programFolder = LAPIDARA_SOURCE_DIR;
    const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string nome = test->name();
    std::replace(nome.begin(), nome.end(), '/', '-');  // a parameterised test's "Name/0"
    // The process id and the test name keep tests running at the same time in separate processes
    // out of each other's folder.
    cartella = fs::temp_directory_path()
               / ("lapidara-analisi-" + std::to_string(::getpid()) + "-" + nome);
    fs::create_directories(cartella);
    // The project file itself is not created here: its path only fixes the folder and base name of
    // the result files.
    globals::FileAperto = (cartella / "prova.mur").string();
}

void ModelloProva::TearDown()
{
    globals::FileAperto.clear();
    std::error_code ignorato;
    // The error_code overload does not throw, so a folder that cannot be removed does not fail the
    // test.
    fs::remove_all(cartella, ignorato);
}

Cpannelli& ModelloProva::Quota(int16_t livello, int16_t spesSolaio, float gammaCord)
{
    return *globals::QuoteEdificio
                ->Add(livello, "SI", true, 0, std::to_string(spesSolaio), spesSolaio, gammaCord)
                ->Muro;
}

Cpannello& ModelloProva::Pannello(int16_t quota, const std::string& ini, const std::string& fin,
                                  int16_t spessore, const std::string& mat)
{
    return *globals::QuoteEdificio->Item(quota)->Muro->Add(ini, fin, spessore, mat, false, 0, 0, 0,
                                                           0, false, true, 0, 0, 0, 0, 0, 0);
}

void ModelloProva::Materiale(const std::string& descr, float pesoSpecifico, float fdSlu)
{
    globals::MaterialiEdificio->Add(descr, "", "", "", 0, 0, 0, 0, 0, "", 0, 0, 0, 0, 0,
                                    pesoSpecifico, 0, 0, 0, 0, 0, 0, fdSlu, 1, "", "", "");
}

std::string ModelloProva::CaricoBase(int16_t tipo, float p1, float p2, float p3, float p4, float p5)
{
    std::string chiave;
    globals::CarichiBase->Add("carico", tipo, p1, p2, p3, p4, p5, 0, 0, 0, chiave);
    return chiave;
}

void ModelloProva::Applica(Cpannello& pannello, int16_t K, const std::string& caricoBase,
                           float segnoEcc, float incidenza)
{
    pannello.Carico(K)->Add(caricoBase, 0, segnoEcc, 0, 0, incidenza);
}

void ModelloProva::Condizione(const std::array<float, 8>& c, const std::string& spettro)
{
    globals::CondizioniCarico->Add("condizione", c[0], c[1], c[2], c[3], c[4], c[5], c[6], c[7],
                                   spettro, "condizione");
}

fs::path ModelloProva::FileRisultato(std::string_view suffisso) const
{
    // += extends the name without a separator, giving prova.FTest; / would look for the suffix
    // inside a folder called prova.
    fs::path percorso = cartella / "prova";
    percorso += suffisso;
    return percorso;
}

float Valore(const std::string& testo) { return textio::TextToSingle(testo); }
