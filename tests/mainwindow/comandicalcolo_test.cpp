// The calculation command's gates, the commands on nodes and restraints, the result gates.
#include "ambiente.h"
#include "resultfiles/marcatoricalcolo.h"

#include "calculation/invalidacalcolo.h"
#include "mainwindow/comandicalcolo.h"
#include "mainwindow/comandirisultati.h"
#include "model/condizioni.h"
#include "model/gestione.h"
#include "model/nodi.h"
#include "model/sisma.h"
#include "model/vista.h"

#include <fstream>

using platform::Button;
using platform::Icon;

namespace {

// Adds one load condition per entry with every other argument fixed, so a test varies the spectrum
// name alone. Calls add to what the model already holds; nothing is cleared here.
void Condizioni(std::initializer_list<const char*> spettri)
{
    for (const char* spettro : spettri)
        globals::CondizioniCarico->Add("c", 1, 1, 1, 1, 1, 1, 1, 1, spettro, "c");
}

// The list behind Boxes() grows through a test, so an index or a count covers the boxes shown
// since the test began, not those of the last command.
class Calcolo : public Ambiente {
protected:
    const std::vector<platform::MessageBox>& Boxes() const { return piattaforma.messageBoxes.Shown(); }
};

}  // namespace

// No condition is added here, so each of the three kinds of analysis must stop at the same box,
// before any window opens.
TEST_F(Calcolo, RefusedWithoutLoadConditionsWhateverTheKind)
{
    for (int16_t verifica : {0, 1, 2}) {
        globals::ParametriSismici->Verifica = static_cast<AnalisiSismica>(verifica);
        comandicalcolo::CalcoloModello(finestra);
    }
    // ASSERT rather than EXPECT, because the next lines read element 2 and would run past the end
    // of a shorter list.
    ASSERT_EQ(Boxes().size(), 3u);
    EXPECT_EQ(Boxes()[2].text, "Non sono state definite Condizioni di Carico.\r\nNon è possibile proseguire il calcolo.");
    EXPECT_EQ(Boxes()[2].icon, Icon::Critical);
    EXPECT_EQ(Boxes()[2].title, "Lapidara");
    EXPECT_EQ(finestra.finestreCalcolo, 0);
}

// Verifica is left as the fixture sets it up, which the box calls static. Two of the four
// conditions are seismic (SLD and SLU), yet one box is expected: the gate speaks once, not once
// per offending condition.
TEST_F(Calcolo, StaticProjectWithASeismicConditionIsRefusedOnce)
{
    Condizioni({"STU", "STU", "SLD", "SLU"});
    comandicalcolo::CalcoloModello(finestra);
    ASSERT_EQ(Boxes().size(), 1u);
    EXPECT_EQ(Boxes()[0].text,
              "IL progetto è di tipo Statico, ma risultano combinazioni simiche.\r\n"
              "Cancella o trasforma le combinazioni sismiche in statiche.\r\n"
              "Non è possibile proseguire il calcolo.");
    EXPECT_EQ(finestra.finestreCalcolo, 0);
}

// Pairs a kind of analysis with one spectrum. Kinds 1 and 2 accept SLD and SLU; kind 0 accepts STU
// and also "slu", which pins the spectrum comparison as case-sensitive, since upper-case SLU is
// refused in a static project.
TEST_F(Calcolo, OpensTheWindowWhenTheGatesPass)
{
    struct Caso {
        int16_t verifica;
        const char* spettro;
    };
    for (const Caso& caso : {Caso{1, "SLD"}, Caso{2, "SLU"}, Caso{0, "slu"}, Caso{0, "STU"}}) {
        // Conditions pile up in the model, so each case starts from an empty one. Without this the
        // SLD of the first case would still be there when the third runs as static, and would get
        // it refused.
        globals::InizializzaModello();
        globals::ParametriSismici->Verifica = static_cast<AnalisiSismica>(caso.verifica);
        Condizioni({"STU", caso.spettro});
        EXPECT_FALSE(comandicalcolo::RifiutoCalcolo()) << caso.verifica << " " << caso.spettro;
    }
    // Runs on what the last case left, kind 0 with two STU conditions. The empty box list checked
    // below also proves that RifiutoCalcolo showed nothing during the loop.
    comandicalcolo::CalcoloModello(finestra);
    EXPECT_EQ(finestra.finestreCalcolo, 1);
    EXPECT_TRUE(Boxes().empty());
}

TEST_F(Calcolo, FreeingRestraintsClearsOnlyZeroAndOneAndInvalidatesResults)
{
    // The marker of a finished calculation sits beside the project under the same name: casa.mur
    // goes with casa.cal. Without a path there would be no marker to look for.
    globals::FileAperto = (Cartella() / "casa.mur").string();
    Tocca(Cartella() / "casa.cal");
    auto nodo = globals::NodiEdificio->Add(0, 0, 0, true, false, "", 0);
    // Holds 0 and 1 together with 2 and -1, which the command must leave alone. Compared with the
    // expected array further down, the ones in positions 1, 3 and 6 become 0, while 2 and -1 stay
    // in positions 4 and 5.
    const int16_t prima[] = {1, 0, 1, 2, -1, 1};
    // Restraints are numbered from 1 to 6 and the array from 0, hence k - 1.
    for (int16_t k = 1; k <= 6; ++k)
        nodo->SetVincolo(k, prima[k - 1]);

    // Refusing the question must leave both the restraints and the results marker as they were.
    piattaforma.messageBoxes.Answer(Button::No);
    comandicalcolo::SvincolaTuttiINodi();
    EXPECT_EQ(nodo->Vincolo(1), 1);
    EXPECT_TRUE(std::filesystem::exists(Cartella() / "casa.cal"));

    piattaforma.messageBoxes.Answer(Button::Yes);
    comandicalcolo::SvincolaTuttiINodi();
    const int16_t dopo[] = {0, 0, 0, 2, -1, 0};
    for (int16_t k = 1; k <= 6; ++k)
        EXPECT_EQ(nodo->Vincolo(k), dopo[k - 1]) << k;
    // Freed restraints make the old results wrong, so the marker goes, panel 6 says so and the
    // model counts as changed.
    EXPECT_FALSE(std::filesystem::exists(Cartella() / "casa.cal"));
    EXPECT_EQ(piattaforma.statusBar.Text(6), "Calcolo Non Eseguito");
    EXPECT_TRUE(globals::StatoModello->Variato);
}

// Results mode has to end whether or not the project has a path, so an early exit for an unsaved
// project must not come before the flag is cleared.
TEST_F(Calcolo, InvalidationEndsResultsMode)
{
    for (bool conPercorso : {false, true}) {
        globals::FileAperto = conPercorso ? (Cartella() / "casa.mur").string() : std::string();
        // Raised again in each round, because the round before has just cleared it.
        globals::OpzioniVista->Risultati = true;
        cad::InvalidaCalcolo();
        EXPECT_FALSE(globals::OpzioniVista->Risultati) << conPercorso;
    }
}

TEST_F(Calcolo, InvalidationWithoutAPathOnlyMarksTheModelChanged)
{
    cad::InvalidaCalcolo();
    // A panel that was never written reads as false, so this shows that the invalidation did not
    // touch the status bar at all.
    EXPECT_FALSE(piattaforma.statusBar.Text(6));
    EXPECT_TRUE(Boxes().empty());
    EXPECT_TRUE(globals::StatoModello->Variato);
}

TEST_F(Calcolo, AMarkerThatCannotBeDeletedIsReportedAndTheStatusKeepsItsText)
{
    globals::FileAperto = (Cartella() / "casa.mur").string();
    // A directory that is not empty makes the removal of a single entry fail without any need to
    // play with permissions.
    std::filesystem::create_directories(Cartella() / "casa.cal" / "dentro");  // cannot be deleted
    // The failed removal has to end in a box, not in an exception that would reach the command
    // that called for the invalidation.
    EXPECT_NO_THROW(cad::InvalidaCalcolo());
    EXPECT_TRUE(std::filesystem::exists(Cartella() / "casa.cal"));
    EXPECT_FALSE(piattaforma.statusBar.Text(6));
    ASSERT_EQ(Boxes().size(), 1u);
    EXPECT_EQ(Boxes()[0].text, "Impossibile cancellare il File " + (Cartella() / "casa.cal").string());
    EXPECT_EQ(Boxes()[0].icon, platform::Icon::Exclamation);
}

// Walks through the gates in their order: load conditions first, then the selection. Each step
// supplies what the previous refusal asked for, so the box count tells which gate stopped the
// command.
TEST_F(Calcolo, NodalCommandsCheckConditionsAndSelection)
{
    comandicalcolo::AssegnaCarichiAiNodi();
    ASSERT_EQ(Boxes().size(), 1u);
    EXPECT_EQ(Boxes()[0].title, "ERRORE");

    Condizioni({"STU"});
    auto nodo = globals::NodiEdificio->Add(0, 0, 0, true, false, "", 0);
    comandicalcolo::AssegnaCarichiAiNodi();
    ASSERT_EQ(Boxes().size(), 2u);
    EXPECT_EQ(Boxes()[1].text, "Nessun nodo selezionato - Impossibile proseguire.");

    nodo->Sel = true;
    comandicalcolo::AssegnaCarichiAiNodi();
    // Still two boxes: with a condition and a selected node, neither gate speaks.
    EXPECT_EQ(Boxes().size(), 2u);

    globals::FileAperto = (Cartella() / "casa.mur").string();
    Tocca(Cartella() / "casa.cal");
    piattaforma.messageBoxes.Answer(Button::Yes);
    comandicalcolo::AzzeraMasseAiNodi();
    EXPECT_EQ(Boxes().back().text, "Vuoi Azzerare i le Masse nei nodi selezionati?");
    EXPECT_FALSE(std::filesystem::exists(Cartella() / "casa.cal"));
}

TEST_F(Calcolo, RigidPlaneArmsItsModeInWireFrame)
{
    // Set to true first, so that finding it false afterwards is the command's own doing.
    globals::OpzioniVista->Solido = true;
    comandicalcolo::PianoRigido(globals::ModoStrumento::EliminaPianoRigido);
    EXPECT_EQ(globals::TipoOperazione, globals::ModoStrumento::EliminaPianoRigido);
    EXPECT_FALSE(globals::OpzioniVista->Solido);
}

TEST_F(Calcolo, SelectionNoteHasSixLines)
{
    const std::string testo = comandicalcolo::TestoAiutoSelezione();
    // Starts at 1 because n line breaks separate n + 1 lines: six lines hold five breaks. The
    // search resumes at + 2 to step over the pair just found.
    std::size_t righe = 1;
    for (std::size_t at = testo.find("\r\n"); at != std::string::npos; at = testo.find("\r\n", at + 2))
        ++righe;
    EXPECT_EQ(righe, 6u);
}

TEST_F(Calcolo, AnalysisKindMarkerMissingOrUnreadableReadsAsNothingDone)
{
    const std::string progetto = (Cartella() / "casa.mur").string();
    EXPECT_EQ(Analisi::LeggiAnalisiEseguite(progetto), Analisi::AnalisiEseguite{});
    // In turn: a field that is not a number, an empty file, two fields instead of three, and bytes
    // that are not text. Each must give the same value as a missing file, with no partial reading
    // such as the leading 1 being kept.
    for (const char* contenuto : {"1,x,0", "", "1,1", "\x01\xff"}) {
        // The temporary stream is closed at the end of the statement, so the content is on disk
        // before it is read back; opening it also empties what the previous round wrote.
        std::ofstream(Cartella() / "casa.Tipocal") << contenuto;
        EXPECT_EQ(Analisi::LeggiAnalisiEseguite(progetto), Analisi::AnalisiEseguite{}) << contenuto;
    }
    // A line break after the third field is accepted.
    std::ofstream(Cartella() / "casa.Tipocal") << "1,1,0\r\n";
    EXPECT_EQ(Analisi::LeggiAnalisiEseguite(progetto), (Analisi::AnalisiEseguite{1, 1, 0}));
}

TEST_F(Calcolo, ResultMapsNeedAPathAndValidResults)
{
    using comandirisultati::Mappa;
    comandirisultati::MappaColori(finestra, "SPESSORE", Mappa::Normale);
    EXPECT_TRUE(Boxes().empty());  // no path: silent

    // Now there is a path but no casa.cal, so both maps below are refused with a box; they differ
    // only in what they do to results mode.
    globals::FileAperto = (Cartella() / "casa.mur").string();
    globals::OpzioniVista->Risultati = true;
    comandirisultati::MappaColori(finestra, "SNELLEZZA", Mappa::Snellezza);
    EXPECT_TRUE(globals::OpzioniVista->Risultati);  // "Snellezza" leaves results mode
    comandirisultati::MappaColori(finestra, "SPESSORE", Mappa::Normale);
    EXPECT_FALSE(globals::OpzioniVista->Risultati);
    ASSERT_EQ(Boxes().size(), 2u);
    EXPECT_EQ(Boxes()[1].title, "Messaggio di Servizio");

    // With the marker in place the same call turns results mode on and reaches the window. The
    // refused calls left no trace there, so one name is recorded.
    Tocca(Cartella() / "casa.cal");
    comandirisultati::MappaColori(finestra, "SPESSORE", Mappa::Normale);
    EXPECT_TRUE(globals::OpzioniVista->Risultati);
    EXPECT_EQ(finestra.mappe, std::vector<std::string>{"SPESSORE"});
}

// The calculation marker alone does not open a seismic map: the second value of .Tipocal must be 1
// as well. A missing .Tipocal and "1,0,0" are both refused; "1,1,0" passes.
TEST_F(Calcolo, SeismicMapsNeedASeismicRun)
{
    using comandirisultati::Mappa;
    globals::FileAperto = (Cartella() / "casa.mur").string();
    Tocca(Cartella() / "casa.cal");
    comandirisultati::MappaColori(finestra, "VERSISMASLU", Mappa::Sismica);  // no .Tipocal
    std::ofstream(Cartella() / "casa.Tipocal") << "1,0,0";
    comandirisultati::MappaColori(finestra, "VERSISMAORTO", Mappa::Sismica);
    ASSERT_EQ(Boxes().size(), 2u);
    EXPECT_EQ(Boxes()[1].text, "Analisi Sismica non effettuata..");
    EXPECT_FALSE(globals::OpzioniVista->Risultati);
    EXPECT_TRUE(finestra.mappe.empty());

    std::ofstream(Cartella() / "casa.Tipocal") << "1,1,0";
    comandirisultati::MappaColori(finestra, "VERSISMASLU", Mappa::Sismica);
    EXPECT_EQ(finestra.mappe, std::vector<std::string>{"VERSISMASLU"});
}

TEST_F(Calcolo, SeismicSoilPressureMapNeedsASeismicRun)
{
    using comandirisultati::Mappa;
    globals::FileAperto = (Cartella() / "casa.mur").string();
    Tocca(Cartella() / "casa.cal");
    std::ofstream(Cartella() / "casa.Tipocal") << "1,0,0";
    globals::ParametriSismici->Verifica = AnalisiSismica::SoloStatica;  // static: .FonSta, written by every run
    comandirisultati::MappaColori(finestra, "FONDAZIONE", Mappa::Fondazione);
    EXPECT_EQ(finestra.mappe, std::vector<std::string>{"FONDAZIONE"});
    EXPECT_TRUE(Boxes().empty());

    // With the run still recorded as "1,0,0", merely changing the kind of analysis in the
    // parameters has to close the map that was open to the static kind.
    for (int16_t verifica : {1, 2}) {
        // .FonSis: only a seismic run writes it
        globals::ParametriSismici->Verifica = static_cast<AnalisiSismica>(verifica);
        comandirisultati::MappaColori(finestra, "FONDAZIONE", Mappa::Fondazione);
        ASSERT_FALSE(Boxes().empty());
        EXPECT_EQ(Boxes().back().text, "Analisi Sismica non effettuata..");
        EXPECT_FALSE(globals::OpzioniVista->Risultati);
    }
    EXPECT_EQ(finestra.mappe.size(), 1u);
    // Verifica is still 2 from the loop, so the new run record is the only thing that changed
    // between the last refusal and this success.
    std::ofstream(Cartella() / "casa.Tipocal") << "1,1,1";
    comandirisultati::MappaColori(finestra, "FONDAZIONE", Mappa::Fondazione);
    EXPECT_EQ(finestra.mappe.size(), 2u);
}

TEST_F(Calcolo, ResultsChooserNeedsAPathAndValidResultsAndLeavesResultsMode)
{
    comandirisultati::VerificaMuratura(finestra);
    EXPECT_TRUE(Boxes().empty());  // no path: silent
    globals::FileAperto = (Cartella() / "casa.mur").string();
    globals::OpzioniVista->Risultati = true;
    comandirisultati::VerificaMuratura(finestra);
    ASSERT_EQ(Boxes().size(), 1u);
    EXPECT_EQ(Boxes()[0].text, "Impossibile leggere i risultati.\r\nNon è stato eseguito il calcolo od è stato variato "
                               "qualche valore di input.\r\nE' necessario eseguire il calcolo.  ");
    EXPECT_EQ(Boxes()[0].icon, Icon::Information);
    EXPECT_EQ(finestra.scelteRisultati, 0);
    // Refused, the chooser leaves results mode as it found it, unlike the SPESSORE map.
    EXPECT_TRUE(globals::OpzioniVista->Risultati);
    Tocca(Cartella() / "casa.cal");
    comandirisultati::VerificaMuratura(finestra);
    EXPECT_EQ(finestra.scelteRisultati, 1);
    EXPECT_EQ(Boxes().size(), 1u);
}
