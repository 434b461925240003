/*
 * Checks the commands that edit nodes and panels, or arm a tool for them, against the model held
 * in globals. A test builds nodes, storeys and panels through the fixture, queues the answers to
 * the coming message boxes, runs a command, then reads back the mode in TipoOperazione, the
 * recorded boxes and the validity of the calculation. Answers must be queued before the command
 * that asks for them. A question answered No leaves the calculation valid, while a deletion, a
 * reversal or a reset of loads invalidates it.
 */
#include "ambienteediting.h"
#include "editing/comandimodello.h"
#include "editing/selezioni.h"
#include "model/gestione.h"
#include "model/globals.h"
#include "model/quote.h"
#include "model/vista.h"

namespace editing {
namespace {

using platform::Button;
using Comandi = AmbienteEditing;

// The two refusals leave different modes: with nothing selected ModificaNodo stays armed, so the
// user can still pick a node, while with several selected the mode falls back to Nessuno. Both
// return 0, which is free to mean "none" because positions start at 1.
TEST_F(Comandi, ModifyNodeNeedsExactlyOneSelectedNode)
{
    Nodo(0, 0);
    Nodo(100, 0);
    EXPECT_EQ(NodoDaModificare(), 0);
    ASSERT_EQ(Boxes().size(), 1u);
    EXPECT_EQ(Boxes()[0].text, "Nessun nodo selezionato - Impossibile proseguire.");
    EXPECT_EQ(globals::TipoOperazione, globals::ModoStrumento::ModificaNodo);

    globals::NodiEdificio->Item(1)->Sel = true;
    globals::NodiEdificio->Item(2)->Sel = true;
    EXPECT_EQ(NodoDaModificare(), 0);
    ASSERT_EQ(Boxes().size(), 2u);
    EXPECT_EQ(Boxes()[1].text, "Sono stati selezionati più nodi - E' necessario avere un solo nodo selezionato");
    EXPECT_EQ(globals::TipoOperazione, globals::ModoStrumento::Nessuno);

    // Removing node 1 moves the selected node, key "2", to position 1. The expected 1 therefore
    // shows that the function returns a position in the collection and not a key.
    globals::NodiEdificio->Item(1)->Sel = false;
    globals::NodiEdificio->Remove(1);
    EXPECT_EQ(NodoDaModificare(), 1);
    EXPECT_EQ(Boxes().size(), 2u);
}

TEST_F(Comandi, DeleteNodesAsksAndRemovesEverySelectedNode)
{
    Nodo(0, 0, 0, true);
    Nodo(100, 0);
    Nodo(200, 0, 0, true);
    piattaforma.messageBoxes.Answer(Button::No);
    CancellaNodi();
    EXPECT_EQ(Nodi().size(), 3u);
    EXPECT_TRUE(CalcoloValido());
    EXPECT_EQ(globals::TipoOperazione, globals::ModoStrumento::CancellaNodi);

    // The same selection is still in place after the No, so this second call needs only another
    // answer. Nodes 1 and 3 go, and the survivor keeps its key "2" although it now stands first.
    piattaforma.messageBoxes.Answer(Button::Yes);
    CancellaNodi();
    EXPECT_EQ(Nodi(), (std::vector<RigaNodo>{{"2", 100, 0, 0}}));
    EXPECT_FALSE(CalcoloValido());
    EXPECT_EQ(piattaforma.statusBar.Text(6), "Calcolo Non Eseguito");
    EXPECT_TRUE(globals::StatoModello->Variato);
}

TEST_F(Comandi, NodesThatPanelsUseAreNotDeleted)
{
    // Nodes 1, 3 and 4 are selected. Node 4 belongs to no panel, yet it stays as well: one node in
    // use stops the whole deletion. Node 2 is in use but not selected, so the message does not
    // list it.
    for (int i = 0; i < 4; ++i)
        Nodo(100.0f * i, 0, 0, i != 1);
    Piano();
    Piano();
    // The message numbers panels across storeys: these are 1, 2 and 3 although the last two stand
    // on storey 2. Node 1 is the start of panel 1 and the end of panel 2, so either end counts as
    // use.
    Pannello(1, "1", "2");
    Pannello(2, "3", "1");
    Pannello(2, "2", "3");
    CancellaNodi();
    ASSERT_EQ(Boxes().size(), 1u);
    EXPECT_EQ(Boxes()[0].text,
              "Impossibile cancellare nodi usati da pannelli: cancellare prima i pannelli.\r\n"
              "Nodo 1: pannelli 1, 2\r\nNodo 3: pannelli 2, 3");
    EXPECT_EQ(Nodi().size(), 4u);
    EXPECT_TRUE(CalcoloValido());
}

TEST_F(Comandi, PickToolsClearTheSelectionAndSwapToWireFrame)
{
    Nodo(0, 0, 0, true);
    globals::OpzioniVista->Solido = true;
    ArmaDueNodi(globals::ModoStrumento::NodoADistanza);
    EXPECT_EQ(globals::TipoOperazione, globals::ModoStrumento::NodoADistanza);
    EXPECT_TRUE(globals::OpzioniVista->Solido);
    EXPECT_FALSE(globals::NodiEdificio->Item(1)->Sel);
    // Both tools clear the selection, but of the two only DistanzaNodi turns Solido off, and it
    // sets TempSolido when it does.
    ArmaDueNodi(globals::ModoStrumento::DistanzaNodi);
    EXPECT_EQ(globals::TipoOperazione, globals::ModoStrumento::DistanzaNodi);
    EXPECT_FALSE(globals::OpzioniVista->Solido);
    EXPECT_TRUE(globals::OpzioniVista->TempSolido);
}

// Starts from a state in which arming succeeds, so that each test takes away just the value it is
// about. The default dialogs only note their name in aperti and fill nothing in, as if the user
// had closed them without a choice.
class ArmaPannelliTest : public AmbienteEditing {
protected:
    void SetUp() override
    {
        AmbienteEditing::SetUp();
        Piano();
        Piano();
        globals::QuotaAttiva = 2;
        globals::SpessoreAttivo = 30;
        globals::MaterialeAttivo = "M";
        // A width of 0 does no harm while storey 2 is active, since the blinding is asked for on
        // storey 1 only.
        globals::LarghezzaMagrone = 0;
        dialoghi.quote = [this] { aperti.push_back("quote"); };
        dialoghi.spessore = [this] { aperti.push_back("spessore"); };
        dialoghi.materiali = [this] { aperti.push_back("materiali"); };
        dialoghi.fondazione = [this] { aperti.push_back("fondazione"); };
    }
    DialoghiMancanti dialoghi;
    std::vector<std::string> aperti;
};

TEST_F(ArmaPannelliTest, WithEverythingGivenOnlyTheActiveStoreyStaysVisible)
{
    // This panel is selected on the storey that is not active: arming must both hide and deselect
    // it, or a panel out of sight would stay in the selection.
    Pannello(1, "1", "2", true);
    Pannello(2, "1", "2");
    globals::OpzioniVista->Solido = true;
    EXPECT_TRUE(ArmaPannelli(globals::ModoStrumento::PannelloSingolo, dialoghi));
    EXPECT_EQ(globals::TipoOperazione, globals::ModoStrumento::PannelloSingolo);
    EXPECT_FALSE(globals::QuoteEdificio->Item(1)->Muro->Item(1)->Ved);
    EXPECT_FALSE(globals::QuoteEdificio->Item(1)->Muro->Item(1)->Sel);
    EXPECT_TRUE(globals::QuoteEdificio->Item(2)->Muro->Item(1)->Ved);
    EXPECT_FALSE(globals::OpzioniVista->Solido);
    EXPECT_TRUE(Boxes().empty());
}

TEST_F(ArmaPannelliTest, NoActiveStoreyOpensTheStoreysAndArmsNothing)
{
    globals::QuotaAttiva = 0;
    // Even a dialog that does set a storey does not let this call go on: it returns false, and
    // aperti holds "quote" alone, so no later check opened its dialog. The user has to start the
    // tool again.
    dialoghi.quote = [this] {
        aperti.push_back("quote");
        globals::QuotaAttiva = 1;
    };
    EXPECT_FALSE(ArmaPannelli(globals::ModoStrumento::PannelloConsecutivo, dialoghi));
    EXPECT_EQ(aperti, std::vector<std::string>{"quote"});
    ASSERT_FALSE(Boxes().empty());
    EXPECT_EQ(Boxes()[0].text, "Attenzione, non hai definito una quota attiva su cui generare i pannelli.");
    EXPECT_EQ(globals::TipoOperazione, globals::ModoStrumento::Nessuno);
}

TEST_F(ArmaPannelliTest, AThicknessStillZeroAfterItsDialogStopsBothTools)
{
    globals::SpessoreAttivo = 0;
    for (const auto modo : {globals::ModoStrumento::PannelloSingolo, globals::ModoStrumento::PannelloConsecutivo})
        EXPECT_FALSE(ArmaPannelli(modo, dialoghi));
    EXPECT_EQ(aperti, (std::vector<std::string>{"spessore", "spessore"}));
    ASSERT_FALSE(Boxes().empty());
    EXPECT_EQ(Boxes()[0].text, "Lo spessore attivo risulta pari a 0.");
    EXPECT_EQ(globals::TipoOperazione, globals::ModoStrumento::Nessuno);

    // Unlike the storey, the thickness is read again once its dialog closes: with 25 filled in,
    // the same call goes on and arms the tool.
    dialoghi.spessore = [] { globals::SpessoreAttivo = 25; };
    EXPECT_TRUE(ArmaPannelli(globals::ModoStrumento::PannelloConsecutivo, dialoghi));
}

TEST_F(ArmaPannelliTest, BothToolsNeedAnActiveMaterial)
{
    globals::MaterialeAttivo.clear();
    for (const auto modo : {globals::ModoStrumento::PannelloSingolo, globals::ModoStrumento::PannelloConsecutivo})
        EXPECT_FALSE(ArmaPannelli(modo, dialoghi));
    EXPECT_EQ(aperti, (std::vector<std::string>{"materiali", "materiali"}));
    ASSERT_GE(Boxes().size(), 2u);
    EXPECT_EQ(Boxes()[1].title, "ERRORE");
    EXPECT_EQ(Boxes()[1].text, "Attenzione, non è stata definito alcuna MATERIALE ATTIVO. \rPrima di proseguire è "
                               "indispensabile definire un MATERIALE ATTIVO");
}

TEST_F(ArmaPannelliTest, TheFirstStoreyNeedsABlindingWidth)
{
    // Storey 1 brings in the width of 0 left by SetUp. The graphic tool and the numeric insertion
    // share this requirement, hence one "fondazione" from each call.
    globals::QuotaAttiva = 1;
    EXPECT_FALSE(ArmaPannelli(globals::ModoStrumento::PannelloSingolo, dialoghi));
    EXPECT_FALSE(PuoInserirePannelloNumerico(dialoghi));
    EXPECT_EQ(aperti, (std::vector<std::string>{"fondazione", "fondazione"}));
    globals::LarghezzaMagrone = 40;
    globals::MaterialeAttivo.clear();
    globals::SpessoreAttivo = 0;
    EXPECT_TRUE(PuoInserirePannelloNumerico(dialoghi));  // tests neither thickness nor material
}

TEST_F(Comandi, CopyPanelsKeepsItsModeWhenNothingIsSelected)
{
    Piano();
    EXPECT_FALSE(PuoCopiarePannelli());
    EXPECT_EQ(globals::TipoOperazione, globals::ModoStrumento::CopiaPannelli);
    ASSERT_FALSE(Boxes().empty());
    EXPECT_EQ(Boxes()[0].text, "Nessun Pannello selezionato - Impossibile proseguire.");
    Piano();
    // The only selected panel is on storey 2 while storey 1 is empty, so the search for a
    // selection must go past the first storey.
    Pannello(2, "1", "2", true);
    EXPECT_TRUE(PuoCopiarePannelli());
    EXPECT_EQ(Boxes().size(), 1u);
}

TEST_F(Comandi, DeletePanelsRemovesTheSelectedOnesOfEveryStorey)
{
    Piano();
    Piano();
    Pannello(1, "1", "2", true);
    Pannello(1, "2", "3");
    Pannello(2, "1", "2", true);
    piattaforma.messageBoxes.Answer(Button::Yes);
    CancellaPannelli();
    ASSERT_FALSE(Boxes().empty());
    EXPECT_EQ(Boxes()[0].text, "Vuoi cancellare tutti i Pannelli selezionati");
    EXPECT_EQ(globals::QuoteEdificio->Item(1)->Muro->Count(), 1);
    EXPECT_EQ(globals::QuoteEdificio->Item(2)->Muro->Count(), 0);
    EXPECT_FALSE(CalcoloValido());
}

TEST_F(Comandi, InvertingMirrorsOpeningsAndReversesStrictlyOppositePartners)
{
    for (int i = 0; i < 8; ++i)
        Nodo(i < 4 ? 0 : 400, 100.0f * i);
    // Nodes 3 and 7 are moved to (0, 0) and (400, 0), which makes panel 3-7 exactly 400 cm long.
    // An opening 100 wide that starts 50 from one end then starts 400 - 50 - 100 = 250 from the
    // other.
    globals::NodiEdificio->Item(3)->X = 0;
    globals::NodiEdificio->Item(3)->Y = 0;
    globals::NodiEdificio->Item(7)->X = 400;
    globals::NodiEdificio->Item(7)->Y = 0;
    Piano();
    Piano();
    auto scelto = Pannello(1, "3", "7", true);
    scelto->Buco = true;
    scelto->BucoL = 50;
    scelto->BucoB = 100;
    // Not selected, but it runs 3-7 as the chosen panel did. Once that one is turned to 7-3 the
    // two would be opposite, so this one is turned too, and its opening is mirrored with it.
    auto partner = Pannello(2, "3", "7");
    partner->Buco = true;
    partner->BucoL = 50;
    partner->BucoB = 100;
    auto parallelo = Pannello(2, "7", "3");
    parallelo->Buco = true;
    parallelo->BucoL = 10;
    parallelo->BucoB = 100;
    auto altro = Pannello(1, "1", "2", true);
    auto partnerAltro = Pannello(2, "1", "2");
    piattaforma.messageBoxes.Answer(Button::Yes);
    InvertiIJ();
    EXPECT_EQ(scelto->ini + scelto->fin, "73");
    EXPECT_EQ(scelto->BucoL, 250);
    EXPECT_EQ(partner->ini + partner->fin, "73");
    EXPECT_EQ(partner->BucoL, 250);
    EXPECT_EQ(parallelo->ini + parallelo->fin, "73");  // already ran that way: untouched
    EXPECT_EQ(parallelo->BucoL, 10);
    EXPECT_EQ(altro->ini + altro->fin, "21");
    EXPECT_EQ(partnerAltro->ini + partnerAltro->fin, "21");  // the partner of a panel not the last
    EXPECT_FALSE(CalcoloValido());
}

TEST_F(Comandi, ResettingTheLoadsOfSeveralPanelsAsksFirst)
{
    Piano();
    for (int i = 0; i < 3; ++i)
        Pannello(1, "1", "2", true)->Carico(3)->Add("1", 0, 0, 0, 0, 0);
    // Counts the openings of the load editor over the three calls together, so the 1 expected at
    // the end leaves room for a single opening.
    int editor = 0;
    // With several panels selected the command shows two boxes, and the second answer decides: No
    // keeps the loads and the calculation, Yes empties the loads of the selected panels.
    piattaforma.messageBoxes.Answer(Button::Ok);
    piattaforma.messageBoxes.Answer(Button::No);
    ModificaCarichiPannelli([&editor] { ++editor; });
    ASSERT_FALSE(Boxes().empty());
    EXPECT_EQ(Boxes()[0].title, "Messaggio di Servizio");
    EXPECT_EQ(globals::QuoteEdificio->Item(1)->Muro->Item(1)->Carico(3)->Count(), 1);
    EXPECT_TRUE(CalcoloValido());

    piattaforma.messageBoxes.Answer(Button::Ok);
    piattaforma.messageBoxes.Answer(Button::Yes);
    ModificaCarichiPannelli([&editor] { ++editor; });
    for (const auto& pannello : *globals::QuoteEdificio->Item(1)->Muro)
        EXPECT_EQ(pannello->Carico(3)->Count(), 0);
    EXPECT_FALSE(CalcoloValido());

    // With only panel 3 left selected the editor opens without a question: the count of boxes
    // stays at the 4 shown by the two earlier calls.
    globals::QuoteEdificio->Item(1)->Muro->Item(1)->Sel = false;
    globals::QuoteEdificio->Item(1)->Muro->Item(2)->Sel = false;
    ModificaCarichiPannelli([&editor] { ++editor; });
    EXPECT_EQ(editor, 1);
    EXPECT_EQ(Boxes().size(), 4u);
}

}  // namespace
}  // namespace editing
