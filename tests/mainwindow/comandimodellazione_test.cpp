/*
 * Sends command ids through a Dispatcher filled by tabellacomandi::Registra, the route a menu
 * choice takes, so both the table and the commands behind it are under test. A scripted platform
 * keeps the message boxes, a fake window notes the calls it receives, and a callback counts the
 * repaints. The other effects are read from the globals, which outlive a test; the fixture
 * therefore resets the model, the armed mode and the active storey before it registers the
 * commands.
 */
#include "applicazione.h"
#include "finestracomandifinta.h"
#include "gesti.h"

#include "editing/formnodi.h"
#include "mainwindow/dispatcher.h"
#include "mainwindow/idcomandi.h"
#include "mainwindow/tabellacomandi.h"
#include "model/globals.h"
#include "model/nodi.h"
#include "model/quote.h"
#include "model/vista.h"
#include "platform/scriptedplatform.h"

#include <gtest/gtest.h>

#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <filesystem>

namespace {

using namespace idcomandi;

class Modellazione : public testing::Test {
protected:
    // The callback captures this and adds to ridisegni, so the counter has to be ready before a
    // command can run.
    Modellazione() : dispatcher([this] { ++ridisegni; })
    {
        // Comes first because Qt needs an application object before any widget is created, and one
        // command here opens a real dialog.
        ApplicazioneDiProva();
        globals::InizializzaModello();
        // The mode and the active storey are reset by hand, so that a tool armed by an earlier
        // test cannot decide the outcome of the next.
        globals::TipoOperazione = globals::ModoStrumento::Nessuno;
        globals::QuotaAttiva = 0;
        tabellacomandi::Registra(dispatcher, finestra);
    }

    // Comparing the whole list of texts checks wording, order and number in one go, so an extra
    // box fails the test too.
    std::vector<std::string> Testi() const
    {
        std::vector<std::string> testi;
        for (const auto& box : piattaforma.messageBoxes.Shown())
            testi.push_back(box.text);
        return testi;
    }

    platform::ScriptedPlatform piattaforma;
    int ridisegni = 0;
    FinestraComandiFinta finestra;
    // Declared last, so it is built after the counter and the window that its commands use and
    // destroyed before them.
    Dispatcher dispatcher;
};

TEST_F(Modellazione, NodeCommandsWithoutASelectionRefuseAndOpenNothing)
{
    // A node exists but is not selected, so the refusal is about the selection and not about an
    // empty model.
    globals::NodiEdificio->Add(0, 0, 0, true, false, "", 0);
    for (const int32_t id : {ID_NODI_SPOSTANODI, ID_NODI_COPIANODI, ID_NODI_RUOTANODI, ID_NODI_CANCELLANODI,
                             ID_NODI_MODIFICACOORDINATENODO})
        dispatcher.Esegui(id);
    EXPECT_EQ(Testi(), std::vector<std::string>(5, "Nessun nodo selezionato - Impossibile proseguire."));
    // The mode stays armed although the commands were refused; the repaint count below shows that
    // a refused command is followed by a repaint as well.
    EXPECT_EQ(globals::TipoOperazione, globals::ModoStrumento::ModificaNodo);
    EXPECT_EQ(ridisegni, 5);
}

TEST_F(Modellazione, PanelCommandsWithoutASelectionRefuse)
{
    globals::QuoteEdificio->Add(300, "SI", true, 0, "20", 20, 0);
    for (const int32_t id : {ID_PANNELLO_CANCELLAPANNELLI, ID_PANNELLO_INVERTIIJ, ID_CARICHI_AZZERACARICHISUIPANNELLI})
        dispatcher.Esegui(id);
    EXPECT_EQ(Testi(), std::vector<std::string>(3, "Nessun Pannello selezionato - Impossibile proseguire."));
}

// The fixture leaves the active storey at 0, which means none. The tools must warn and leave the
// mode unarmed, or picks would start with no storey to put panels on.
TEST_F(Modellazione, PanelToolsWithoutAnActiveStoreyWarn)
{
    dispatcher.Esegui(ID_PANNELLO_PANNELLOSINGOLO);
    dispatcher.Esegui(ID_PANNELLO_PANNELLOCONSECUTIVO);
    EXPECT_EQ(Testi(), std::vector<std::string>(
                           2, "Attenzione, non hai definito una quota attiva su cui generare i pannelli."));
    ASSERT_FALSE(piattaforma.messageBoxes.Shown().empty());
    EXPECT_EQ(piattaforma.messageBoxes.Shown()[0].icon, platform::Icon::Exclamation);
    EXPECT_EQ(globals::TipoOperazione, globals::ModoStrumento::Nessuno);
}

TEST_F(Modellazione, PickToolsArmTheirModes)
{
    dispatcher.Esegui(ID_NODI_GENERANNODIFRADUE);
    EXPECT_EQ(globals::TipoOperazione, globals::ModoStrumento::NodiTraDue);
    dispatcher.Esegui(ID_NODI_GENERANODOADISTANZADEFINITATRADUENODI);
    EXPECT_EQ(globals::TipoOperazione, globals::ModoStrumento::NodoADistanza);
    dispatcher.Esegui(ID_NODI_INTERROGADISTANZATRANODI);
    EXPECT_EQ(globals::TipoOperazione, globals::ModoStrumento::DistanzaNodi);
    EXPECT_TRUE(Testi().empty());
}

TEST_F(Modellazione, ResultCommandsWithoutResultsRefuseAndLeaveResultsModeOnlyWhereTheyMay)
{
    // The test does not create this folder, so no results marker is found next to the path; the
    // path itself is needed because without one the commands stay silent.
    globals::FileAperto = (std::filesystem::temp_directory_path() / "lapidara-senza-calcolo" / "casa.mur").string();
    const int32_t comandi[] = {ID_RISULTATI_SPESSORE,
                               ID_RISULTATI_SNELLEZZA,
                               ID_RISULTATI_MATERIALE,
                               ID_RISULTATI_FORZASTATICAINTESTA,
                               ID_RISULTATI_FORZASTATICAINMEZZERIA,
                               ID_RISULTATI_FORZASTATICAALPIEDE,
                               ID_RISULTATI_VERIFICAAFLESSIONE,
                               ID_RISULTATI_VERIFICAAPRESSOFLESSIONE,
                               ID_RISULTATI_VERIFICASISMAORTOGONALE,
                               ID_RISULTATI_VERIFICASISMASLU,
                               ID_RISULTATI_PRESSIONEFONDAZIONE,
                               ID_ELABORA_VERIFICAMURATURA};
    for (const int32_t id : comandi) {
        // "Snellezza" and the results chooser leave results mode as it was; every other map turns it off.
        const bool lascia = id == ID_RISULTATI_SNELLEZZA || id == ID_ELABORA_VERIFICAMURATURA;
        // Both starting states are tried, since a command that switched the mode on would go
        // unnoticed if it were always on beforehand.
        for (const bool prima : {true, false}) {
            SCOPED_TRACE(std::to_string(id) + (prima ? " on" : " off"));
            globals::OpzioniVista->Risultati = prima;
            dispatcher.Esegui(id);
            EXPECT_EQ(globals::OpzioniVista->Risultati, lascia && prima);
        }
    }
    // Twelve commands run twice give 24 equal boxes. The seismic maps are among them, so the check
    // for valid results comes before the one on the kind of run.
    EXPECT_EQ(Testi(), std::vector<std::string>(std::size(comandi) * 2,
                                                "Impossibile leggere i risultati.\r\n"
                                                "Non è stato eseguito il calcolo od è stato variato qualche valore "
                                                "di input.\r\nE' necessario eseguire il calcolo.  "));
    EXPECT_TRUE(finestra.chiamate.empty());
}

TEST_F(Modellazione, CommandFamiliesRunWithTheirOwnValue)
{
    dispatcher.Esegui(ID_CA_PIANORIGIDO);
    EXPECT_EQ(globals::TipoOperazione, globals::ModoStrumento::PianoRigido);
    dispatcher.Esegui(ID_CA_ELIMINAPIANORIGIDO);
    EXPECT_EQ(globals::TipoOperazione, globals::ModoStrumento::EliminaPianoRigido);

    // The panes: 1216 "Informazioni", 1217 "Proprietà Pannelli", 1218 "Proprietà Nodi", 1219 the view.
    for (const int32_t id : {ID_PANE_PARAMETRIVISUALIZZAZIONE, ID_PANE_PROPRIETANODI, ID_PANE_PROPRIETAPANNELLI,
                             ID_PANE_INFORMAZIONI})
        dispatcher.Esegui(id);
    EXPECT_EQ(finestra.chiamate, (std::vector<std::string>{"ComandoPannello 4", "ComandoPannello 3",
                                                           "ComandoPannello 2", "ComandoPannello 1"}));
    // Two rigid plane commands and four panes, one repaint each.
    EXPECT_EQ(ridisegni, 6);
}

TEST_F(Modellazione, TheToolbarListsMakeTheirLineActive)
{
    globals::QuoteEdificio->Add(300, "SI", true, 0, "20", 20, 0);
    globals::QuoteEdificio->Add(600, "SI", true, 0, "20", 20, 0);
    finestra.quotaScelta = 2;
    finestra.materialeScelto = "Muratura piena";
    dispatcher.Esegui(ID_LISTA_QUOTAATTIVA);
    dispatcher.Esegui(ID_LISTA_MATERIALEATTIVO);
    EXPECT_EQ(globals::QuotaAttiva, 2);
    EXPECT_EQ(globals::MaterialeAttivo, "Muratura piena");
    // Each list command asks the window for its own choice and not for the other's.
    EXPECT_EQ(finestra.chiamate, (std::vector<std::string>{"QuotaScelta", "MaterialeScelto"}));
}

TEST_F(Modellazione, SeeingIJBackToTheSolidWallsAsksForNoRepaint)
{
    Cvista& vista = *globals::OpzioniVista;
    vista.Vediij = false;
    dispatcher.Esegui(ID_VISUALIZZA_VEDIIJ);
    EXPECT_TRUE(vista.Vediij);
    EXPECT_EQ(ridisegni, 1);
    // Switching the view off goes back to solid walls, and the window is asked to skip the
    // repaint; the first switch made no such request, so a single call is recorded.
    dispatcher.Esegui(ID_VISUALIZZA_VEDIIJ);
    EXPECT_FALSE(vista.Vediij);
    EXPECT_TRUE(vista.Solido);
    EXPECT_EQ(finestra.chiamate, std::vector<std::string>{"SaltaRidisegno"});
}

TEST_F(Modellazione, FourNodesAreInsertedThroughTheDialogAsAUserWould)
{
    bool aperto = false;
    // The command does not return until the dialog is closed, so the typing is queued beforehand
    // and runs once the dialog's own event loop starts.
    QTimer::singleShot(0, [&aperto] {
        auto* dialogo = dynamic_cast<editing::frminseriscinodi*>(QApplication::activeModalWidget());
        ASSERT_NE(dialogo, nullptr);
        // Tells the test body that the lambda really reached the dialog; the checks on the nodes
        // alone would not say why they failed.
        aperto = true;
        const char* punti[][2] = {{"0", "0"}, {"300", "0"}, {"300", "400"}, {"0", "400"}};
        for (const auto& punto : punti) {
            for (int i = 0; i < 2; ++i) {
                QLineEdit* casella = i == 0 ? dialogo->X() : dialogo->Y();
                casella->setFocus();
                // Selects what the field already holds, so that the keys replace it instead of
                // adding to it.
                casella->selectAll();
                QTest::keyClicks(casella, QString::fromLatin1(punto[i]));
                QTest::keyClick(casella, Qt::Key_Return);  // on to the next field
            }
            PremiPerNome(dialogo, "CmdOk");
        }
        // Must come after the four points: closing the dialog is what lets the dispatcher call
        // below return.
        PremiPerNome(dialogo, "CmdEsci");
    });
    dispatcher.Esegui(ID_NODI_INSERISCINODO);
    EXPECT_TRUE(aperto);
    ASSERT_EQ(globals::NodiEdificio->Count(), 4);
    // Items count from 1, so Item(3) is the third point typed, 300 and 400; the fourth node gets
    // the key "4".
    EXPECT_EQ(globals::NodiEdificio->Item(3)->X, 300);
    EXPECT_EQ(globals::NodiEdificio->Item(3)->Y, 400);
    EXPECT_EQ(globals::NodiEdificio->Item(4)->IDCHIAVE, "4");
    EXPECT_TRUE(Testi().empty());
    // One repaint for the whole command, not one for each of the four nodes.
    EXPECT_EQ(ridisegni, 1);
}

}  // namespace
