// Picking on projected positions: which node or panel a click hits, and what each tool mode
// does with it (pair, chain and three-point steps, query and section, deselection).
#include "modelloprova.h"
#include "platform/scriptedplatform.h"
#include "schermofinto.h"
#include "view3d/picking.h"
#include "view3d/statoselezione.h"

namespace {

using namespace provavista;
using OpenGL::PuntatoreVista;

// Clicks go straight to cadgl::ElaboraClick, with no window. The frame seen from above puts model
// point (x, y) on pixel (x, 599 - y), so the tests can aim in model coordinates. Results are read
// from the Sel flags, the step state in cad, the redraw count and pointer in schermo, and the
// message boxes of the scripted platform.
class Picking : public ModelloVista {
protected:
    void SetUp() override
    {
        ModelloVista::SetUp();
        FrameDallAlto();
        // The step state is global and the base SetUp does not reset it, so a pair left half
        // chosen by one test would otherwise carry over into the next.
        cad::FaseSelezione = 0;
        cad::PrimoNodo = cad::SecondoNodo = cad::TerzoNodo = "0";
        cad::NodoScelto.clear();
        cad::SequenzaAvviata = false;
        Nodo("1", 100, 100);
        Nodo("2", 300, 100);
        Nodo("3", 300, 300);
    }
    // A click on the pixel of model point (x, y).
    static void Clic(float x, float y) { cadgl::ElaboraClick(x, 599 - y); }
    static bool Sel(const char* chiave) { return Nodi().Item(chiave)->Sel; }

    platform::ScriptedPlatform piattaforma;
    SchermoFinto schermo;
};

TEST_F(Picking, TheWindowIsASquareOfFivePixelsWithoutItsEdges)
{
    // Four pixels aside on both axes is about 5.7 along the diagonal, so a round window of radius
    // 5 would miss this node.
    Clic(104, 104);
    EXPECT_TRUE(Sel("1"));
    EXPECT_EQ(schermo.scene, 1);
    Clic(105, 100);  // exactly 5 pixels aside: no hit, no redraw
    EXPECT_TRUE(Sel("1"));
    EXPECT_EQ(schermo.scene, 1);
}

TEST_F(Picking, TheFirstNodeOfTheCollectionWinsAndHiddenNodesAreNotPicked)
{
    Nodo("4", 102, 100);
    // The click is exactly on node 4 and two pixels from node 1, yet node 1 is taken: the order in
    // the collection decides, not the distance.
    Clic(102, 100);
    EXPECT_TRUE(Sel("1"));
    EXPECT_FALSE(Sel("4"));
    Nodi().Item("1")->Ved = false;
    Clic(102, 100);
    EXPECT_TRUE(Sel("4"));
}

TEST_F(Picking, PanelsWhenNoNodeAndTheHighestStoreyWins)
{
    Piano(300, 0);
    Piano(600, 0);
    Cpannello& basso = Pannello(1, "1", "2");
    Cpannello& alto = Pannello(2, "1", "2");
    // Straight from above both reference points project onto (200, 100).
    Clic(205, 95);
    // This click is five pixels off on both axes, which would miss a node, so panels have a wider
    // window than nodes. The check at ten pixels below bounds it from the other side.
    EXPECT_FALSE(basso.Sel);
    EXPECT_TRUE(alto.Sel);
    EXPECT_EQ(cadgl::TrovaElemento(*OpenGL::UltimeMatrici(), Nodi(), Quote(), 200, 499).chiave, alto.IDCHIAVE);
    // Ten pixels away is outside.
    EXPECT_EQ(cadgl::TrovaElemento(*OpenGL::UltimeMatrici(), Nodi(), Quote(), 210, 499).cosa,
              cadgl::Colpito::Cosa::Niente);
}

TEST_F(Picking, KeysAboveTenThousandArePickedQueriedAndSectioned)
{
    Nodo("10001", 500, 500);
    Piano(300, 0);
    std::string chiave = "20000";
    Cpannello& p = *Quote().Item(1)->Muro->Add("2", "3", 30, "M", false, 0, 0, 0, 0, false, true, 0, 0, 0, 0, 0, 0,
                                                chiave);
    // The middle of the panel lies 100 pixels from both its nodes, so no node takes the click
    // first.
    Clic(300, 200);
    EXPECT_TRUE(p.Sel);
    for (int16_t modo : {8, 10003, 10004, 10005}) {
        globals::TipoOperazione = globals::ModoStrumento{modo};
        // Clearing the key each time keeps the result of the previous mode from passing for this
        // one's.
        cad::NodoScelto.clear();
        Clic(500, 500);
        EXPECT_EQ(cad::NodoScelto, "10001") << modo;
    }
}

// FaseSelezione counts the nodes chosen so far: 0, then 1, then 2 when the pair is complete.
// Repeating the first node shows the message and leaves the count at 1 and the node selected, so
// the user only has to pick the second one again.
TEST_F(Picking, PairStepRefusesTheSameNodeTwice)
{
    globals::TipoOperazione = globals::ModoStrumento::PannelloSingolo;
    Clic(100, 100);
    EXPECT_EQ(cad::PrimoNodo, "1");
    EXPECT_EQ(cad::FaseSelezione, 1);
    EXPECT_EQ(schermo.puntatore, PuntatoreVista::Due);
    EXPECT_TRUE(Sel("1"));

    Clic(100, 100);
    ASSERT_EQ(piattaforma.messageBoxes.Shown().size(), 1u);
    EXPECT_EQ(piattaforma.messageBoxes.Shown()[0].text, "Nodo iniziale = Nodo finale - Riseleziona il secondo nodo");
    EXPECT_EQ(piattaforma.messageBoxes.Shown()[0].title, "Errore");
    EXPECT_EQ(piattaforma.messageBoxes.Shown()[0].icon, platform::Icon::Critical);
    EXPECT_EQ(cad::FaseSelezione, 1);
    EXPECT_TRUE(Sel("1"));

    Clic(300, 100);
    EXPECT_EQ(cad::SecondoNodo, "2");
    EXPECT_EQ(cad::FaseSelezione, 2);
    EXPECT_EQ(schermo.puntatore, PuntatoreVista::Uno);
    EXPECT_TRUE(cad::SequenzaAvviata);
    EXPECT_TRUE(Sel("2"));
}

TEST_F(Picking, ChainStepShiftsThePair)
{
    globals::TipoOperazione = globals::ModoStrumento::PannelloConsecutivo;
    Clic(100, 100);
    Clic(300, 100);
    // With the pair 1-2 complete, a third click moves node 2 into first place and puts node 3
    // second. The phase stays at 2, so the next click can extend the chain in the same way.
    Clic(300, 300);
    EXPECT_EQ(cad::PrimoNodo, "2");
    EXPECT_EQ(cad::SecondoNodo, "3");
    EXPECT_EQ(cad::FaseSelezione, 2);
    EXPECT_FALSE(cad::SequenzaAvviata);
}

TEST_F(Picking, ThreePointStepComparesTheThirdWithTheSecondOnly)
{
    globals::TipoOperazione = globals::ModoStrumento::PianoPerTrePunti;
    Clic(100, 100);
    Clic(300, 100);
    EXPECT_EQ(schermo.puntatore, PuntatoreVista::Tre);
    Clic(300, 100);
    ASSERT_EQ(piattaforma.messageBoxes.Shown().size(), 1u);
    EXPECT_EQ(piattaforma.messageBoxes.Shown()[0].text, "Nodo 3 = Nodo 2 - Riseleziona il Terzo nodo");
    EXPECT_EQ(cad::FaseSelezione, 2);
    // Node 1 is accepted as the third point although it is also the first, because the third is
    // compared only with the second.
    Clic(100, 100);
    EXPECT_EQ(cad::TerzoNodo, "1");
    EXPECT_EQ(cad::FaseSelezione, 3);
}

TEST_F(Picking, PointDeselectionAndNavigationModes)
{
    Piano(300, 0);
    Cpannello& p = Pannello(1, "1", "2");
    p.Sel = true;
    Nodi().Item("3")->Sel = true;
    globals::TipoOperazione = globals::ModoStrumento::DeselezionePuntuale;
    Clic(300, 300);
    EXPECT_FALSE(Sel("3"));
    Clic(200, 100);  // a panel keeps its selection, but the view is redrawn
    EXPECT_TRUE(p.Sel);
    // The count is 2 after one click on a node and one on a panel. The navigation modes below must
    // leave it there, since their clicks neither select nor redraw.
    EXPECT_EQ(schermo.scene, 2);
    for (int16_t modo : {10001, 10002, 10006}) {
        globals::TipoOperazione = globals::ModoStrumento{modo};
        Clic(100, 100);
    }
    EXPECT_FALSE(Sel("1"));
    EXPECT_EQ(schermo.scene, 2);
}

TEST_F(Picking, ProjectedNodeInPictureBoxPixels)
{
    // The -1 is a marker: an unknown key must leave the stored position as it was, not reset it.
    globals::XNodoSchermo = globals::YNodoSchermo = -1;
    cadgl::ProiettaNodo("99");
    EXPECT_EQ(globals::XNodoSchermo, -1);
    cadgl::ProiettaNodo("2");
    EXPECT_FLOAT_EQ(globals::XNodoSchermo, 300);
    // Node 2 has y = 100, which is 599 - 100 = 499 when counted from the top of the picture.
    EXPECT_FLOAT_EQ(globals::YNodoSchermo, 499);
}

}  // namespace
