// The run of a list of rows, on rows made here: a step that throws ends the run like one that
// reports a failure, and the removal of the old results of the run's steps.
#include "ambientecalcolo.h"
#include "ambienteprogetto.h"
#include "edificiogenerato.h"

#include "calculation/esecuzionecalcolo.h"
#include "calculation/finestracalcolo.h"
#include "model/gestione.h"
#include "model/globals.h"
#include "projectfiles/salvataggiodanneggiato.h"
#include "textio/files.h"

#include <gmock/gmock.h>

#include <stdexcept>

namespace {

using Analisi::Riga;
using platform::ProgressEvent;
using Kind = platform::ProgressEvent::Kind;

namespace fs = std::filesystem;

// Feeds hand-made rows to Analisi::EseguiCalcolo, so each way a run can end is tested without
// depending on the solver. A row holds an optional label, its steps and an optional progress
// value; a step has a phase name, a function returning success and the result files it writes.
// Steps run in order until one fails or throws; only after the last does the run ask about a
// damaged project, save it and write the markers. SetUp saves a small static building first,
// giving the run a project folder to work in.
class Righe : public AmbienteCalcolo {
protected:
    void SetUp() override
    {
        AmbienteCalcolo::SetUp();
        CostruisciEdificio({1, 1, 1}, 0, 1);
        SalvaProgetto();
    }
};

TEST_F(Righe, UnPassoCheLanciaFermaIlCalcoloConUnSoloMessaggio)
{
    // Turns true only if the third step is reached, which the throw in the second must prevent.
    bool terzo = false;
    const std::vector<Riga> righe = {
        {"Primo", {{"primo passo", [] { return true; }}}, 1},
        {"Secondo", {{"passo del solutore", []() -> bool { throw std::runtime_error("matrice singolare"); }}}, 2},
        {"Terzo", {{"terzo passo", [&terzo] { return terzo = true; }}}, 3},
    };
    EXPECT_FALSE(Analisi::EseguiCalcolo(righe, {1, 0, 0}));
    EXPECT_FALSE(terzo);
    EXPECT_THAT(NuoveFinestre(),
                ::testing::ElementsAre(platform::MessageBox{
                    "Il calcolo si è interrotto nella fase \"passo del solutore\".\r\nmatrice singolare",
                    platform::ButtonSet::Ok, platform::Icon::Critical, "Elaborazione interrotta"}));
    // A row shows its label before its steps and its value after them: "Secondo" appears as a
    // label, but value 2 never follows.
    EXPECT_THAT(piattaforma.progress.Events(),
                ::testing::ElementsAre(ProgressEvent{Kind::Start, 3, ""}, ProgressEvent{Kind::StepLabel, 0, "Primo"},
                                       ProgressEvent{Kind::Value, 1, ""},
                                       ProgressEvent{Kind::StepLabel, 0, "Secondo"}));
    EXPECT_FALSE(Esiste(".cal"));
    EXPECT_FALSE(Esiste(".Tipocal"));
}

TEST_F(Righe, UnaRigaSenzaEtichettaNeValoreLasciaIlPrecedente)
{
    const std::vector<Riga> righe = {
        {"Primo", {{"primo passo", [] { return true; }}}, 2},
        {std::nullopt, {{"secondo passo", [] { return true; }}}, std::nullopt},
    };
    // The second row has neither label nor value, so the bar must still show "Primo" and 2 at the
    // end.
    EXPECT_TRUE(Analisi::EseguiCalcolo(righe, {1, 1, 0}));
    EXPECT_EQ(piattaforma.progress.StepLabel(), "Primo");
    EXPECT_EQ(piattaforma.progress.Value(), 2);
    EXPECT_EQ(TipoCalcolo(), (Analisi::AnalisiEseguite{1, 1, 0}));
    EXPECT_TRUE(Esiste(".cal"));
}

// A project opened from damaged files: the run asks before its save and markers; No ends it
// with the step's result file as written, no marker and the project files untouched.
TEST_F(Righe, UnProgettoApertoDanneggiatoSiSalvaSoloDopoIlSi)
{
    // The step writes a real file, so that the test can tell results, which stay after a No, from
    // the project files, which must not change.
    const std::vector<Riga> righe = {
        {"Uno", {{"risultati", [this] {
                      textio::WriteFileAtomic(File(".Bar"), "risultato\r\n");
                      return true;
                  }, {{".Bar"}}}}, 1},
    };
    const platform::MessageBox domanda = projectfiles::DomandaDanneggiato(Analisi::DomandaRegistraCalcolo);
    ASSERT_EQ(domanda.defaultButton, platform::Button::No);
    // Baseline of the saved folder, taken before the model is altered in memory.
    const auto progettoSalvato = FileDellaCartella(progetto);
    globals::StatoModello->Danneggiato = true;
    // Reaches the .mur file only through a save, which makes it the proof of one.
    globals::TitoloOpera = "letto in parte";

    // Queued beforehand, because the question comes up inside the run.
    piattaforma.messageBoxes.Answer(platform::Button::No);
    EXPECT_FALSE(Analisi::EseguiCalcolo(righe, {1, 1, 1}));
    EXPECT_THAT(NuoveFinestre(), ::testing::ElementsAre(domanda));
    auto dopo = FileDellaCartella(progetto);
    EXPECT_EQ(dopo["prova.Bar"], "risultato\r\n");
    // With the one expected new file taken out, comparing the whole folder catches a marker or any
    // changed project file at once.
    dopo.erase("prova.Bar");
    EXPECT_EQ(dopo, progettoSalvato);  // no .cal, no .Tipocal, the set as it was
    EXPECT_TRUE(globals::StatoModello->Danneggiato);

    // The rows run again from the start; this time the save goes through and clears the damaged
    // flag.
    piattaforma.messageBoxes.Answer(platform::Button::Yes);
    EXPECT_TRUE(Analisi::EseguiCalcolo(righe, {1, 1, 1}));
    EXPECT_THAT(NuoveFinestre(), ::testing::ElementsAre(domanda));
    EXPECT_TRUE(Esiste(".cal"));
    EXPECT_EQ(TipoCalcolo(), (Analisi::AnalisiEseguite{1, 1, 1}));
    EXPECT_THAT(textio::ReadFileBytes(File(".mur")), ::testing::HasSubstr("letto in parte"));
    EXPECT_FALSE(globals::StatoModello->Danneggiato);

    // Saved once, the project asks no more.
    EXPECT_TRUE(Analisi::EseguiCalcolo(righe, {1, 0, 0}));
    EXPECT_THAT(NuoveFinestre(), ::testing::IsEmpty());
}

// The run saves the whole project: once it completes nothing is left to save; a run that
// stops before its save leaves the project changed.
TEST_F(Righe, SoloUnCalcoloCompletatoLasciaIlProgettoSalvato)
{
    const struct {
        bool passo;
        bool completato;
    } casi[] = {{false, false}, {true, true}};
    for (const auto& caso : casi) {
        SCOPED_TRACE(caso.passo);
        const std::vector<Riga> righe = {{"Uno", {{"passo", [&caso] { return caso.passo; }}}, 1}};
        // Set again on each pass, so the check below depends on this pass alone.
        globals::StatoModello->Variato = true;
        EXPECT_EQ(Analisi::EseguiCalcolo(righe, {1, 0, 0}), caso.completato);
        EXPECT_EQ(globals::StatoModello->Variato, !caso.completato);
        EXPECT_EQ(Esiste(".cal"), caso.completato);
    }
}

TEST_F(Righe, LaSequenzaSuUnProgettoDanneggiatoConIlNoLasciaIlProgettoComEra)
{
    const auto prima = FileDellaCartella(progetto);
    globals::StatoModello->Danneggiato = true;
    piattaforma.messageBoxes.Answer(platform::Button::No);
    EXPECT_FALSE(Analisi::FinestraCalcolo().Esegui(Analisi::Esecuzione::Sequenza));
    EXPECT_THAT(NuoviMessaggi(),
                ::testing::ElementsAre(projectfiles::DomandaDanneggiato(Analisi::DomandaRegistraCalcolo).text));
    const auto dopo = FileDellaCartella(progetto);
    // Only files present before the run are compared, since the steps may add results. A file that
    // vanished makes `at` throw, which also fails the test.
    for (const auto& [nome, byte] : prima)
        EXPECT_EQ(dopo.at(nome), byte) << nome;
    EXPECT_GT(dopo.size(), prima.size());  // the results of the steps
    EXPECT_FALSE(Esiste(".cal"));
    EXPECT_FALSE(Esiste(".Tipocal"));
}

TEST_F(Righe, RimuoveIFileDeiPassiDiOgniModoELasciaLeCartelle)
{
    // Old files chosen to tell exact suffixes from numbered ones; .cal is listed by no step.
    for (const char* suffisso : {".ForzSetModx1", ".ForzSetModx12", ".ForzSetModxA", ".RisulMod", ".RisulMody",
                                 ".cal"})
        FileVecchio(suffisso);
    // A folder bearing the name of a result file, with something inside that must survive.
    fs::create_directories(File(".Setti") / "dentro");
    // The `true` makes the suffix match when followed by digits, so ".ForzSetModx" covers 1 and 12
    // but not A. Without it the match is exact: .RisulMod goes while .RisulMody stays.
    const std::vector<Riga> righe = {
        {"Uno", {{"azioni", [] { return true; }, {{".ForzSetModx", true}, {".RisulMod"}, {".Setti"}}}}, 1},
    };
    Analisi::RimuoviRisultati(righe);
    EXPECT_FALSE(Esiste(".ForzSetModx1"));
    EXPECT_FALSE(Esiste(".ForzSetModx12"));
    EXPECT_FALSE(Esiste(".RisulMod"));
    // Removed along with the results although no row names it: without its results an earlier run
    // no longer counts as done.
    EXPECT_FALSE(Esiste(".cal"));
    EXPECT_TRUE(Esiste(".ForzSetModxA"));
    EXPECT_TRUE(Esiste(".RisulMody"));
    EXPECT_TRUE(fs::is_directory(File(".Setti") / "dentro"));
}

}  // namespace
