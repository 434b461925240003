/*
 * Prepares a project with its result files, either copied ready-made by Apri or calculated on the
 * spot by CalcolaEsempio, and then lets a test damage or count the lines of those files. Both ways
 * start from a fresh model and record the project in the global FileAperto, which SetUp and
 * TearDown clear because it outlives the test. SetUp must come first, as it also fills the program
 * folder.
 */
#include "cartellarisultati.h"
#include "cartellaprogramma.h"
#include "casaduepiani.h"

#include "calculation/finestracalcolo.h"
#include "model/globals.h"
#include "model/sisma.h"
#include "projectfiles/capri.h"
#include "projectfiles/csalva.h"
#include "resultfiles/percorsorisultati.h"

#include <unistd.h>

#include <fstream>
#include <sstream>

namespace fs = std::filesystem;

namespace {

std::string Contenuto(const fs::path& file)
{
    std::ifstream in(file, std::ios::binary);
    std::ostringstream testo;
    testo << in.rdbuf();
    return testo.str();
}

void Riscrivi(const fs::path& file, const std::string& testo)
{
    std::ofstream(file, std::ios::binary | std::ios::trunc) << testo;
}

}  // namespace

bool CalcolaEsempio(const fs::path& cartella, int16_t verifica, const std::function<void()>& modifica)
{
    fs::remove_all(cartella);
    fs::create_directories(cartella);
    const std::string progetto = CopiaCasaDuePiani(cartella, "casa").string();
    globals::InizializzaModello();
    FinestraDoppia finestra;
    if (!projectfiles::Capri(finestra).Nome(progetto))
        return false;
    globals::FileAperto = progetto;
    // Set before `modifica` runs, so that it may change the analysis kind too; the save comes
    // after both, so the project on disk includes the changes.
    globals::ParametriSismici->Verifica = static_cast<AnalisiSismica>(verifica);
    if (modifica)
        modifica();
    if (!projectfiles::Csalva().Nome(progetto))
        return false;
    Analisi::FinestraCalcolo calcolo;
    calcolo.Apertura();
    return calcolo.Esegui(Analisi::Esecuzione::Sequenza);
}

void CartellaRisultati::SetUp()
{
    globals::InizializzaModello();
    globals::FileAperto.clear();
    const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
    // Process id and test name keep tests run in parallel apart; a folder left by an earlier
    // process with the same id is removed first.
    cartella = fs::temp_directory_path() /
               ("lapidara-risultati-" + std::to_string(::getpid()) + "-" + test->name());
    fs::remove_all(cartella);
    PreparaCartellaProgramma(piattaforma, cartella);
}

void CartellaRisultati::TearDown()
{
    globals::FileAperto.clear();
    std::error_code ignorato;
    fs::remove_all(cartella, ignorato);
}

void CartellaRisultati::Apri(const std::string& tipo)
{
    const fs::path progetto = cartella / tipo;
    fs::copy(fs::path(LAPIDARA_SOURCE_DIR) / "tests" / "resultfiles" / "dati" / tipo, progetto);
    const std::string percorso = (progetto / "casa.mur").string();
    globals::InizializzaModello();
    // A failed assertion leaves only this method, before FileAperto is set; the calling test goes
    // on unless it checks for the failure.
    ASSERT_TRUE(projectfiles::Capri(finestra_).Nome(percorso));
    globals::FileAperto = percorso;
    // Called for its side effect: the boxes shown while opening count as read, so the test sees
    // only its own.
    NuoviMessaggi();
}

void CartellaRisultati::ApriEsempioCalcolato(int16_t verifica)
{
    ASSERT_TRUE(CalcolaEsempio(cartella / "esempio", verifica));
    NuoviMessaggi();
}

fs::path CartellaRisultati::File(std::string_view suffisso) const { return Analisi::FileRisultati(suffisso); }

void CartellaRisultati::Tronca(std::string_view suffisso) const
{
    std::string testo = Contenuto(File(suffisso));
    while (!testo.empty() && (testo.back() == '\n' || testo.back() == '\r'))
        testo.pop_back();
    // Without a line break find_last_of gives npos, and adding 1 wraps it to 0, so a single line
    // is halved as a whole. A last line of 10 characters keeps its first 5.
    const std::size_t inizio = testo.find_last_of('\n') + 1;
    Riscrivi(File(suffisso), testo.substr(0, inizio + (testo.size() - inizio) / 2));
}

void CartellaRisultati::TieniRighe(std::string_view suffisso, std::size_t righe) const
{
    const std::string testo = Contenuto(File(suffisso));
    std::size_t fine = 0;
    for (std::size_t i = 0; i < righe && fine < testo.size(); ++i) {
        // A last line without a line break counts as a line here, and asking for more lines than
        // there are keeps the whole file.
        const std::size_t a = testo.find('\n', fine);
        fine = a == std::string::npos ? testo.size() : a + 1;
    }
    Riscrivi(File(suffisso), testo.substr(0, fine));
}

std::size_t CartellaRisultati::Righe(std::string_view suffisso) const
{
    std::size_t n = 0;
    // Counts line breaks, so a last line cut short by Tronca is not included.
    for (char c : Contenuto(File(suffisso)))
        n += c == '\n';
    return n;
}

std::vector<std::string> CartellaRisultati::NuoviMessaggi()
{
    std::vector<std::string> nuovi;
    const auto& mostrati = piattaforma.messageBoxes.Shown();
    for (std::size_t i = letti_; i < mostrati.size(); ++i)
        nuovi.push_back(mostrati[i].text);
    letti_ = mostrati.size();
    return nuovi;
}
