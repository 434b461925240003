/*
 * Gives each calculation test a fresh model and its own temporary folders, then lets it save or
 * open a project, run a calculation and inspect what came out. SetUp must run before any helper,
 * since it creates the project folder and points the scripted platform at the temporary ones.
 * Saving or opening a project records its path in globals::FileAperto, which later reads of the
 * run's markers depend on. Message boxes are consumed through a single counter, so each box is
 * handed out once.
 */
#include "ambientecalcolo.h"
#include "casaduepiani.h"

#include "calculation/finestracalcolo.h"
#include "model/globals.h"
#include "projectfiles/capri.h"
#include "projectfiles/csalva.h"
#include "resultfiles/percorsorisultati.h"
#include "textio/files.h"
#include "textio/numbers.h"
#include "textio/recordreader.h"

#include <unistd.h>

namespace fs = std::filesystem;

void AmbienteCalcolo::SetUp()
{
    globals::InizializzaModello();
    globals::FileAperto.clear();
    const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
    // Process id and test name keep test processes running side by side out of each other's
    // folder.
    cartella = fs::temp_directory_path() /
               ("lapidara-calcolo-" + std::to_string(::getpid()) + "-" + test->name());
    // Leftovers from an interrupted run must go first: copy_file without options throws when the
    // target already exists.
    fs::remove_all(cartella);
    const fs::path programma = cartella / "programma";
    const fs::path sorgente = fs::path(LAPIDARA_SOURCE_DIR) / "Files";
    for (const char* file : {"Materiale/MatArch2008.txt", "Materiale/MatArchGen2008.txt",
                             "Coefficienti/CoefficienteFi.txt"}) {
        // copy_file does not create missing parent folders.
        fs::create_directories((programma / "Files" / file).parent_path());
        fs::copy_file(sorgente / file, programma / "Files" / file);
    }
    progetto = cartella / "progetto";
    fs::create_directories(progetto);
    piattaforma.folders.programFolder = programma;
    piattaforma.folders.userDataFolder = cartella / "utente";
}

void AmbienteCalcolo::TearDown()
{
    globals::FileAperto.clear();
    // With an error code, a folder that cannot be removed does not throw out of TearDown.
    std::error_code ignorato;
    fs::remove_all(cartella, ignorato);
}

std::string AmbienteCalcolo::CopiaEsempio() const { return CopiaCasaDuePiani(progetto).string(); }

// A failed ASSERT returns from this helper only; the calling test carries on unless it checks for
// fatal failures.
void AmbienteCalcolo::ApriEsempio() { ASSERT_TRUE(Riapri(CopiaEsempio())); }

void AmbienteCalcolo::SalvaProgetto(const std::string& nome)
{
    globals::FileAperto = (progetto / (nome + ".mur")).string();
    projectfiles::Csalva salvataggio;
    ASSERT_TRUE(salvataggio.Nome(globals::FileAperto));
}

bool AmbienteCalcolo::Riapri(const std::string& percorso)
{
    // The model is reset before reading, so a failed opening does not bring the earlier model
    // back, while this function sets FileAperto only on success.
    globals::InizializzaModello();
    projectfiles::Capri apertura(finestra_);
    const bool letto = apertura.Nome(percorso);
    if (letto)
        globals::FileAperto = percorso;
    return letto;
}

fs::path AmbienteCalcolo::File(std::string_view suffisso) const
{
    return Analisi::FileRisultati(suffisso);
}

bool AmbienteCalcolo::Esiste(std::string_view suffisso) const { return fs::is_regular_file(File(suffisso)); }

std::vector<std::vector<std::string>> AmbienteCalcolo::Record(std::string_view suffisso) const
{
    auto file = textio::RecordReader::FromFile(File(suffisso));
    std::vector<std::vector<std::string>> record;
    while (!file.AtEnd()) {
        const std::string riga = file.ReadLine();
        textio::RecordReader campi(riga);
        std::vector<std::string> valori;
        while (!campi.AtEnd()) {
            valori.push_back(campi.ReadText());
            // ReadText drops the quotes, so the raw line is searched for the quoted value to tell
            // a text from a bare field; a bare field must then parse as a number, as 300 does.
            const bool testo = riga.find('"' + valori.back() + '"') != std::string::npos;
            EXPECT_TRUE(testo || textio::ParseNumber(valori.back()))
                << File(suffisso) << ": campo \"" << valori.back() << "\" in " << riga;
        }
        record.push_back(std::move(valori));
    }
    return record;
}

Analisi::AnalisiEseguite AmbienteCalcolo::TipoCalcolo() const
{
    return Analisi::LeggiAnalisiEseguite(globals::FileAperto);
}

// letti_ counts the boxes already handed out: with 3 shown and letti_ at 1, the second and third
// are returned and letti_ becomes 3. NuoviMessaggi goes through here too, so a box read by one is
// gone for the other.
std::vector<platform::MessageBox> AmbienteCalcolo::NuoveFinestre()
{
    const auto& tutte = piattaforma.messageBoxes.Shown();
    std::vector<platform::MessageBox> nuove(tutte.begin() + static_cast<std::ptrdiff_t>(letti_), tutte.end());
    letti_ = tutte.size();
    return nuove;
}

// Boxes shown earlier must be collected before this call, or the first of them would be compared
// with `fermata`.
void AmbienteCalcolo::OgniEsecuzioneSiFermaCon(const platform::MessageBox& fermata)
{
    for (const Analisi::Esecuzione esecuzione : {Analisi::Esecuzione::Statica, Analisi::Esecuzione::Sequenza}) {
        SCOPED_TRACE(static_cast<int>(esecuzione));
        Analisi::FinestraCalcolo finestra;
        EXPECT_FALSE(finestra.Esegui(esecuzione));
        // The stop first: no box before it says that the run goes on.
        const auto finestre = NuoveFinestre();
        // Must be an ASSERT: front() on an empty vector is undefined.
        ASSERT_FALSE(finestre.empty());
        EXPECT_EQ(finestre.front(), fermata);
        EXPECT_FALSE(Esiste(".cal"));
    }
}

std::vector<std::string> AmbienteCalcolo::NuoviMessaggi()
{
    std::vector<std::string> testi;
    for (const auto& finestra : NuoveFinestre())
        testi.push_back(finestra.text);
    return testi;
}

void AmbienteCalcolo::FileVecchio(std::string_view suffisso) const
{
    // The content is recognisable, so a test can tell whether a later run removed or replaced the
    // file.
    textio::WriteFileAtomic(File(suffisso), "\"risultato di un calcolo precedente\"\r\n");
}
