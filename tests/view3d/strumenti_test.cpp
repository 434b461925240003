// The tool modes driven by presses, moves and releases: the drags and their factors, the
// tools that end themselves (box, plane, section), the right button, and panels drawn with the
// mouse.
#include "model/vista.h"
#include "modelloprova.h"
#include "platform/scriptedplatform.h"
#include "schermofinto.h"
#include "view3d/camera.h"
#include "view3d/comandigrafici.h"
#include "view3d/picking.h"
#include "view3d/selezione.h"
#include "view3d/statoselezione.h"
#include "view3d/strumenti.h"

#include <algorithm>
#include <string>
#include <vector>

namespace {

using namespace provavista;
using namespace strumentivista;

class Strumenti : public ModelloVista {
protected:
    void SetUp() override
    {
        ModelloVista::SetUp();
        FrameDallAlto();
        OpenGL::ImpostaCameraIniziale();
        // The phase, the picked keys, the drag and the rubber band are globals that outlive a
        // test, so each is reset here. Otherwise a test that stops halfway through a tool would
        // hand its picks to the next one.
        cad::FaseSelezione = 0;
        cad::PrimoNodo = cad::SecondoNodo = cad::TerzoNodo = "0";
        cad::NodoScelto.clear();
        cad::SequenzaAvviata = false;
        cad::TipoOperazionePrecedente = globals::ModoStrumento::Nessuno;
        Trascinamento = {};
        OpenGL::PrendiElastico();
    }
    // A left click on the pixel of model point (x, y).
    static void Clic(float x, float y, int16_t button = Sinistro)
    {
        // Screen rows run downwards and model Y upwards, so in this top view Y 100 is row 599 -
        // 100 = 499.
        MouseDown(button, 0, x, 599 - y);
        MouseUp(button);
    }
    static void Trascina(int16_t button, int16_t shift, float dx, float dy)
    {
        // The press fixes the starting point, the move supplies the offset, the release ends the
        // drag. dx and dy are in pixels, with dy positive downwards.
        MouseDown(button, shift, 100, 100);
        MouseMove(shift, 100 + dx, 100 + dy);
        MouseUp(button);
    }
    void Edificio()
    {
        Nodo("1", 100, 100);
        Nodo("2", 300, 100);
        // Node 3 is the only one off the ground, at Z 300, so a box from node 1 to node 3 has a
        // height and an XY section can tell it apart.
        Nodo("3", 300, 300, 300);
        Nodo("4", 100, 300);
        Piano(300, 0);
        Piano(600, 0);
        // The panel tools take the storey, thickness, material and strip width of a new panel from
        // these globals.
        globals::QuotaAttiva = 1;
        globals::SpessoreAttivo = 30;
        globals::MaterialeAttivo = "Mattoni";
        globals::LarghezzaMagrone = 60;
    }
    const std::vector<platform::MessageBox>& Messaggi() const { return piattaforma.messageBoxes.Shown(); }

    platform::ScriptedPlatform piattaforma;
    SchermoFinto schermo;
};

TEST_F(Strumenti, ShiftDragsRotateZoomAndPanInAnyMode)
{
    Trascina(Sinistro, Maiuscolo, 10, 0);
    // The initial angle is -40 and ten pixels add 2, so a shift drag turns 0.2 per pixel.
    EXPECT_DOUBLE_EQ(OpenGL::RotazioneZ, -40 + 2);
    Trascina(Destro, Maiuscolo, 0, 100);
    // The half size starts at 2000 and 100 pixels add 600, that is 6 per pixel.
    EXPECT_DOUBLE_EQ(OpenGL::DistanzaVista, 2600);
    // The pan step follows the half size left by the zoom above, so the order of the drags
    // matters: 1.5 * 2600 / 500 = 7.8 per pixel, or 78 for ten. Y changes sign because screen rows
    // grow downwards.
    const double f = 1.5 * 2600 / 500;
    Trascina(Sinistro, Maiuscolo + Controllo, 10, 10);
    EXPECT_DOUBLE_EQ(OpenGL::TraslazioneX, 10 * f);
    EXPECT_DOUBLE_EQ(OpenGL::TraslazioneY, -10 * f);
    EXPECT_GE(schermo.ridisegni, 3);
}

TEST_F(Strumenti, NavigationModesDragByTheirFactorsAndLeaveWithTheRightButton)
{
    comandigrafici::SubID_VISUALIZZA_RUOTAVISTA();
    Trascina(Sinistro, 0, 10, 0);
    // In its own mode the rotation is 1 per pixel, five times the shift drag.
    EXPECT_DOUBLE_EQ(OpenGL::RotazioneZ, -40 + 10);
    EXPECT_TRUE(globals::OpzioniVista->Solido);  // restored at the release

    comandigrafici::SubID_VISUALIZZA_ZOOMAVVICINAALLONTANA();
    Trascina(Sinistro, 0, 0, 100);
    // The zoom mode adds 3 per pixel, half the rate of the shift drag: 2000 + 300.
    EXPECT_DOUBLE_EQ(OpenGL::DistanzaVista, 2300);

    comandigrafici::SubID_VISUALIZZA_PAN();
    Trascina(Sinistro, 0, 10, 10);
    // The step here is 20 per pixel, where the formula of the shift drag would give 1.5 * 2300 /
    // 500 = 6.9.
    EXPECT_DOUBLE_EQ(OpenGL::TraslazioneX, 200);
    EXPECT_DOUBLE_EQ(OpenGL::TraslazioneY, -200);

    // The right button goes back to the mode saved by the command.
    Clic(0, 0, Destro);
    EXPECT_EQ(globals::TipoOperazione, globals::ModoStrumento::Zoom);
}

TEST_F(Strumenti, TheHalfSizeStaysPositiveUnderEveryDrag)
{
    comandigrafici::SubID_VISUALIZZA_ZOOMAVVICINAALLONTANA();
    // At 3 per pixel this asks for 2000 - 3000 = -1000. The move is refused whole, not cut to a
    // minimum, so the old value stays.
    Trascina(Sinistro, 0, 0, -1000);
    EXPECT_DOUBLE_EQ(OpenGL::DistanzaVista, 2000);
    // At 6 per pixel this asks for 2000 - 2400 = -400 and is refused in the same way.
    Trascina(Destro, Maiuscolo, 0, -400);
    EXPECT_DOUBLE_EQ(OpenGL::DistanzaVista, 2000);
    EXPECT_GT(OpenGL::DistanzaVista, 0);
}

// Node 5 lies in the box of corners 1 and 3 and starts hidden, node 6 lies outside it.
TEST_F(Strumenti, TheBoxToolsSelectOrShowWhatTheBoxEnclosesAndEnd)
{
    Edificio();
    Nodo("5", 200, 200, 150);
    Nodo("6", 500, 500, 0);
    struct Strumento {
        void (*comando)();
        bool seleziona;  // box selection; otherwise the view box
    };
    for (const Strumento strumento : {Strumento{comandigrafici::SubID_SELEZIONE_SELEZIONEBOX, true},
                                      Strumento{comandigrafici::SubID_VISUALIZZA_VISUALIZZABOX, false}}) {
        SCOPED_TRACE(strumento.seleziona ? "Selezione BOX" : "Visualizza BOX");
        cadgl::AnnullaSelezione();
        for (int32_t i = 1; i <= Nodi().Count(); ++i)
            Nodi().Item(i)->Ved = true;
        // Node 5 starts hidden so that the two tools differ on it: the selection marks it and
        // leaves it hidden, the view box shows it and leaves it unmarked.
        Nodi().Item("5")->Ved = false;
        globals::OpzioniVista->Solido = true;
        strumento.comando();
        // The command switches to wire frame while picking. Solido was set to true just before, so
        // the check after the second click proves that it was restored.
        EXPECT_FALSE(globals::OpzioniVista->Solido);
        Clic(100, 100);
        Clic(300, 300);
        EXPECT_EQ(Nodi().Item("5")->Sel, strumento.seleziona);
        EXPECT_EQ(Nodi().Item("5")->Ved, !strumento.seleziona);
        // Node 6 at (500, 500) is outside the box from (100, 100, 0) to (300, 300, 300). It is
        // never selected, and it disappears only with the view box.
        EXPECT_FALSE(Nodi().Item("6")->Sel);
        EXPECT_EQ(Nodi().Item("6")->Ved, strumento.seleziona);
        EXPECT_EQ(globals::TipoOperazione, globals::ModoStrumento::Nessuno);
        EXPECT_TRUE(globals::OpzioniVista->Solido);
        EXPECT_EQ(schermo.puntatore, OpenGL::PuntatoreVista::Croce);
    }
}

TEST_F(Strumenti, SectionThroughANodeShowsOnlyThatPlane)
{
    Edificio();
    Pannello(1, "2", "3");
    Pannello(1, "1", "2");
    comandigrafici::SubID_VISUALIZZA_SEZIONEYZPERUNPUNTO();
    Clic(300, 100);  // node 2 at X 300
    // A section needs one pick, so the first click both applies it and ends the tool.
    EXPECT_EQ(globals::TipoOperazione, globals::ModoStrumento::Nessuno);
    EXPECT_TRUE(Nodi().Item("2")->Ved);
    EXPECT_TRUE(Nodi().Item("3")->Ved);
    EXPECT_FALSE(Nodi().Item("1")->Ved);
    EXPECT_FALSE(Nodi().Item("4")->Ved);
    // Panel 1 joins nodes 2 and 3, both at X 300. Panel 2 starts from node 1 at X 100 and goes
    // with it.
    EXPECT_TRUE(Quote().Item(1)->Muro->Item(1)->Ved);
    EXPECT_FALSE(Quote().Item(1)->Muro->Item(2)->Ved);
}

TEST_F(Strumenti, RightClickBeforeTheLastPickReturnsToTheSavedModeInWireFrame)
{
    Edificio();
    comandigrafici::SubID_VISUALIZZA_PIANOPERTREPUNTI();
    Clic(100, 100);
    // One of the three points has been picked, so the plane is not applied. Leaving early also
    // keeps the wire frame, unlike a box tool that runs to its end.
    Clic(0, 0, Destro);
    EXPECT_EQ(globals::TipoOperazione, globals::ModoStrumento::Nessuno);
    EXPECT_FALSE(globals::OpzioniVista->Solido);
}

TEST_F(Strumenti, SinglePanelsFromPairsOfPicks)
{
    Edificio();
    globals::TipoOperazione = globals::ModoStrumento::PannelloSingolo;
    Clic(100, 100);
    Clic(300, 100);
    ASSERT_EQ(Quote().Item(1)->Muro->Count(), 1);
    const Cpannello& p = *Quote().Item(1)->Muro->Item(1);
    EXPECT_EQ(p.ini, "1");
    EXPECT_EQ(p.fin, "2");
    EXPECT_EQ(p.spessore, 30);
    EXPECT_EQ(p.mat, "Mattoni");
    EXPECT_EQ(p.Magrone(), 60);
    EXPECT_TRUE(p.Ved);
    EXPECT_FALSE(p.Sel);
    EXPECT_FALSE(p.Buco);
    // After a panel the picks and the node highlight are cleared but the mode stays, so the next
    // pair can be clicked at once.
    EXPECT_EQ(cad::FaseSelezione, 0);
    EXPECT_FALSE(Nodi().Item("1")->Sel);
    EXPECT_EQ(globals::TipoOperazione, globals::ModoStrumento::PannelloSingolo);

    // The same two nodes the other way round: coincident.
    Clic(300, 100);
    Clic(100, 100);
    // Direction doesn't matter when looking for a coincident panel: 2-1 is refused because 1-2
    // exists.
    EXPECT_EQ(Quote().Item(1)->Muro->Count(), 1);
    ASSERT_EQ(Messaggi().size(), 1u);
    EXPECT_EQ(Messaggi()[0].text, "Pannello coincidente!");
    EXPECT_EQ(Messaggi()[0].title, "Verifica input");
    EXPECT_EQ(Messaggi()[0].icon, platform::Icon::Exclamation);

    // On storey 2 the panel has no blinding and takes the direction of the one below.
    globals::QuotaAttiva = 2;
    Clic(300, 100);
    Clic(100, 100);
    ASSERT_EQ(Quote().Item(2)->Muro->Count(), 1);
    // The clicks went from node 2 to node 1, yet the panel starts at node 1, as the one on storey
    // 1 does.
    EXPECT_EQ(Quote().Item(2)->Muro->Item(1)->ini, "1");
    EXPECT_EQ(Quote().Item(2)->Muro->Item(1)->Magrone(), 0);
}

// Node 5 stands halfway along panel 1-2: a panel from it to either end would lie on that panel,
// and both tools refuse it naming the panel to delete first.
TEST_F(Strumenti, APanelAlongAnotherIsRefusedNamingIt)
{
    Edificio();
    Nodo("5", 200, 100);
    globals::TipoOperazione = globals::ModoStrumento::PannelloSingolo;
    Clic(100, 100);
    Clic(300, 100);
    Clic(100, 100);
    Clic(200, 100);
    // Clears any pick left by the refused panel, so the consecutive tool starts from its own first
    // click.
    cad::NessunoStrumento();
    globals::TipoOperazione = globals::ModoStrumento::PannelloConsecutivo;
    Clic(200, 100);
    Clic(300, 100);
    EXPECT_EQ(Quote().Item(1)->Muro->Count(), 1);
    // One message comes from each tool: 1-5 refused by the first, 5-2 by the second.
    ASSERT_EQ(Messaggi().size(), 2u);
    for (const platform::MessageBox& box : Messaggi()) {
        EXPECT_EQ(box.text, "Il pannello si sovrappone per un tratto al pannello 1 (nodi 1 e 2) della stessa quota. "
                            "Per dividere o sostituire quel pannello eliminarlo prima.");
        EXPECT_EQ(box.title, "Verifica input");
        EXPECT_EQ(box.icon, platform::Icon::Exclamation);
    }
}

TEST_F(Strumenti, TheRightButtonEndsThePanelToolForGood)
{
    Edificio();
    globals::TipoOperazione = globals::ModoStrumento::PannelloSingolo;
    // The command saves the panel mode as the one to return to, and the first right click restores
    // it.
    comandigrafici::SubID_VISUALIZZA_PAN();
    Clic(0, 0, Destro);  // back to 201, which stays saved
    ASSERT_EQ(globals::TipoOperazione, globals::ModoStrumento::PannelloSingolo);
    // The saved mode is now the current one. Returning to it again would keep the tool running, so
    // this click must end in no tool.
    Clic(0, 0, Destro);
    EXPECT_EQ(globals::TipoOperazione, globals::ModoStrumento::Nessuno);
    Clic(100, 100);
    Clic(300, 100);
    // The two clicks would have made a panel had the tool still been active.
    EXPECT_EQ(Quote().Item(1)->Muro->Count(), 0);
}

TEST_F(Strumenti, ConsecutivePanelsChainFromTheLastEnd)
{
    Edificio();
    globals::TipoOperazione = globals::ModoStrumento::PannelloConsecutivo;
    Clic(100, 100);
    Clic(300, 100);
    Clic(300, 300);
    Clic(100, 300);
    // A reference to the storey's own collection, so the later count also sees the panel added
    // after the message.
    const auto& muro = *Quote().Item(1)->Muro;
    ASSERT_EQ(muro.Count(), 3);
    EXPECT_EQ(muro.Item(2)->ini, "2");
    EXPECT_EQ(muro.Item(3)->fin, "4");
    // Node 4 is already the start of the next panel. Picking it again gives a message and no
    // panel, but the chain goes on: the following click makes 4-1 as the fourth.
    Clic(100, 300);
    ASSERT_EQ(Messaggi().size(), 1u);
    EXPECT_EQ(Messaggi()[0].text, "Nodo iniziale = Nodo finale - Riseleziona il secondo nodo");
    Clic(100, 100);
    EXPECT_EQ(muro.Count(), 4);
    Clic(0, 0, Destro);
    EXPECT_EQ(globals::TipoOperazione, globals::ModoStrumento::Nessuno);
    EXPECT_FALSE(cad::SequenzaAvviata);
}

TEST_F(Strumenti, TheRubberBandRunsFromTheStartNodeToTheMouse)
{
    Edificio();
    globals::TipoOperazione = globals::ModoStrumento::PannelloSingolo;
    MouseMove(0, 50, 50);
    // No start node has been picked, so moving the mouse leaves no band to take.
    EXPECT_FALSE(OpenGL::PrendiElastico());
    Clic(100, 100);
    const int scene = schermo.scene;
    MouseMove(0, 250, 260);
    const auto elastico = OpenGL::PrendiElastico();
    ASSERT_TRUE(elastico);
    // The band starts at node 1's pixel, column 100 and row 599 - 100 = 499, and ends at the mouse
    // position unchanged.
    EXPECT_EQ(*elastico, (OpenGL::Elastico{100, 499, 250, 260}));
    EXPECT_EQ(schermo.scene, scene + 1);
}

TEST_F(Strumenti, NodePairToolsHandTheirNodesToTheDialog)
{
    Edificio();
    std::vector<std::tuple<int16_t, std::string, std::string>> aperti;
    ImpostaDialogoNodi([&](globals::ModoStrumento modo, const std::string& a, const std::string& b) {
        aperti.emplace_back(static_cast<int16_t>(modo), a, b);
    });
    globals::TipoOperazione = globals::ModoStrumento::NodiTraDue;
    Clic(100, 100);
    Clic(300, 100);
    ASSERT_EQ(aperti.size(), 1u);
    EXPECT_EQ(aperti[0], std::make_tuple(int16_t{5}, std::string("1"), std::string("2")));
    // The node tool ends once its pair is handed over, whereas the distance query below keeps its
    // mode.
    EXPECT_EQ(globals::TipoOperazione, globals::ModoStrumento::Nessuno);
    EXPECT_FALSE(Nodi().Item("1")->Sel);
    globals::TipoOperazione = globals::ModoStrumento::DistanzaNodi;
    // The mode is set directly and not through a command, so the pick phase is put back by hand.
    cad::FaseSelezione = 0;
    Clic(100, 100);
    Clic(300, 100);
    EXPECT_EQ(globals::TipoOperazione, globals::ModoStrumento::DistanzaNodi);
    // The callback holds a reference to the local `aperti` and must be removed before that goes
    // out of scope.
    ImpostaDialogoNodi(nullptr);
}

// Whichever way a tool ends (a key, another project, the saved mode coming back), the
// rubber band goes, the cross shows and the view is redrawn; only the end to no tool drops the
// picks.
TEST_F(Strumenti, EveryToolEndDropsTheRubberBandAndRedraws)
{
    struct Caso {
        const char* nome;
        // A plain function pointer is enough because the lambda in the table captures nothing.
        void (*fine)();
        globals::ModoStrumento modo;
        int16_t fase;
    };
    const Caso casi[] = {
        {"nessuno", cad::NessunoStrumento, globals::ModoStrumento::Nessuno, 0},
        {"modo salvato", [] { cad::FineStrumento(cad::TipoOperazionePrecedente); },
         globals::ModoStrumento::PannelloSingolo, 1},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        globals::TipoOperazione = globals::ModoStrumento::Pan;
        cad::TipoOperazionePrecedente = globals::ModoStrumento::PannelloSingolo;
        cad::FaseSelezione = 1;
        // Band, hand pointer and phase are set to values the end must change or, for the phase of
        // the second case, must keep. Without this the checks could pass on leftovers.
        OpenGL::ImpostaElastico(OpenGL::Elastico{1, 2, 3, 4});
        schermo.puntatore = OpenGL::PuntatoreVista::Mano;
        schermo.ridisegni = 0;
        c.fine();
        EXPECT_EQ(globals::TipoOperazione, c.modo);
        EXPECT_EQ(cad::FaseSelezione, c.fase);
        EXPECT_FALSE(OpenGL::PrendiElastico());
        EXPECT_EQ(schermo.puntatore, OpenGL::PuntatoreVista::Croce);
        // Exactly one redraw: the end must ask for it, and must not ask twice.
        EXPECT_EQ(schermo.ridisegni, 1);
    }
}

// The distance query stays armed after its dialog, unless the dialog's exit ended it.
TEST_F(Strumenti, TheDistanceQueryEndsOnlyWhenItsDialogEndsIt)
{
    Edificio();
    for (const bool esci : {false, true}) {
        SCOPED_TRACE(esci);
        ImpostaDialogoNodi([esci](globals::ModoStrumento, const std::string&, const std::string&) {
            // Stands for a dialog whose exit ends the tool itself. The code after the dialog has
            // to respect the mode it finds and not put the query back.
            if (esci)
                globals::TipoOperazione = globals::ModoStrumento::Nessuno;
        });
        globals::TipoOperazione = globals::ModoStrumento::DistanzaNodi;
        cad::FaseSelezione = 0;
        Clic(100, 100);
        Clic(300, 100);
        EXPECT_EQ(globals::TipoOperazione,
                  esci ? globals::ModoStrumento::Nessuno : globals::ModoStrumento::DistanzaNodi);
        EXPECT_EQ(schermo.puntatore, OpenGL::PuntatoreVista::Croce);
    }
    ImpostaDialogoNodi(nullptr);
}

TEST_F(Strumenti, AfterThePairDialogThePanesRefillAndTheViewIsRedrawn)
{
    Edificio();
    for (int16_t modo : {5, 6, 9}) {
        SCOPED_TRACE(modo);
        // What the pane refresh and the redraw see, in the order they come.
        std::vector<std::string> passi;
        ImpostaDialogoNodi([&](globals::ModoStrumento, const std::string&, const std::string&) {
            // The redraw count restarts inside the dialog, so the check after the clicks counts
            // only what comes once the pair has been handed over.
            passi.push_back("dialogo");
            schermo.ridisegni = 0;
        });
        // Each refresh records whether node 2 is still selected at that moment, which shows if the
        // panes were filled before or after the pair was released.
        cadgl::ImpostaAggiornaProprieta(
            [&] { passi.push_back(Nodi().Item("2")->Sel ? "pannelli con la coppia" : "pannelli"); });
        globals::TipoOperazione = globals::ModoStrumento{modo};
        cad::FaseSelezione = 0;
        Clic(100, 100);
        // Moving between the two picks creates a rubber band, so its absence at the end means
        // something.
        MouseMove(0, 200, 450);
        Clic(300, 100);
        ASSERT_FALSE(passi.empty());
        // The last entry must be a refresh that comes after the dialog and finds the pair already
        // deselected. Otherwise the panes would go on showing the two nodes.
        EXPECT_EQ(passi.back(), "pannelli");
        EXPECT_FALSE(OpenGL::PrendiElastico());
        EXPECT_EQ(std::count(passi.begin(), passi.end(), "dialogo"), 1);
        EXPECT_EQ(schermo.ridisegni, 1);
    }
    // Both callbacks refer to locals of this test, so they are removed before it returns.
    ImpostaDialogoNodi(nullptr);
    cadgl::ImpostaAggiornaProprieta(nullptr);
}

TEST_F(Strumenti, BoxSelectionRefillsThePanes)
{
    Edificio();
    int riempimenti = 0;
    // A refresh counts only if node 2 is already selected, so the expected 1 also fixes the order:
    // select first, then refill.
    cadgl::ImpostaAggiornaProprieta([&] { riempimenti += Nodi().Item("2")->Sel ? 1 : 0; });
    globals::TipoOperazione = globals::ModoStrumento::SelezioneBox;
    Clic(100, 100);
    Clic(300, 300);
    EXPECT_TRUE(Nodi().Item("2")->Sel);
    EXPECT_EQ(riempimenti, 1);
    cadgl::ImpostaAggiornaProprieta(nullptr);
}

TEST_F(Strumenti, TheRightButtonEndingAPickToolRedrawsWithoutTheRubberBand)
{
    Edificio();
    for (int16_t modo : {5, 6, 9, 201, 202}) {
        SCOPED_TRACE(modo);
        globals::TipoOperazione = globals::ModoStrumento{modo};
        // Modes are set directly in this loop, so phase and chain are reset by hand to make the
        // click below a first pick in each of them.
        cad::FaseSelezione = 0;
        cad::SequenzaAvviata = false;
        Clic(100, 100);
        MouseMove(0, 250, 260);
        // Picking and moving may ask for redraws of their own, so the count restarts just before
        // the right click.
        schermo.ridisegni = 0;
        Clic(0, 0, Destro);
        EXPECT_EQ(globals::TipoOperazione, globals::ModoStrumento::Nessuno);
        EXPECT_EQ(schermo.puntatore, OpenGL::PuntatoreVista::Croce);
        EXPECT_GE(schermo.ridisegni, 1);
        EXPECT_FALSE(OpenGL::PrendiElastico());
        // Drops any mark left by the abandoned pick before the next mode is tried.
        cadgl::AnnullaSelezione();
    }
}

}  // namespace
