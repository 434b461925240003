// Which walls the model view draws: storey levels, offsets, openings, hidden panels, panels
// whose node is gone, blinding strips, colours and alpha.
#include "modelloprova.h"
#include "view3d/murimodello.h"

namespace {

using namespace provavista;
using GestioneMuri::MuroPannello;
using GestioneMuri::TelaioMuro;

// Each call of Muri collects the walls again from the global model, so a test can change panels or
// nodes between two calls and see the effect. The tests compare whole TelaioMuro values, which
// also pins the fields left at their defaults, such as those of an absent opening.
class MuriModello : public ModelloVista {
protected:
    std::vector<MuroPannello> Muri(bool solido = true) { return GestioneMuri::MuriVisibili(Quote(), Nodi(), solido); }
};

TEST_F(MuriModello, EachStoreyStandsOnTheOneBelow)
{
    Nodo("1", 0, 0);
    Nodo("2", 400, 0);
    Piano(300, 0x808080);
    Piano(600, 0x404040);
    Pannello(1, "1", "2");
    Pannello(2, "1", "2");
    const auto muri = Muri();
    ASSERT_EQ(muri.size(), 2u);
    EXPECT_EQ(muri[0].telaio, (TelaioMuro{0, 0, 400, 0, 0, 300, 30}));
    EXPECT_TRUE(muri[0].primoPiano);
    // The upper wall starts at 300, the top of the storey below, and ends at its own storey's 600.
    EXPECT_EQ(muri[1].telaio, (TelaioMuro{0, 0, 400, 0, 300, 600, 30}));
    EXPECT_FALSE(muri[1].primoPiano);
}

TEST_F(MuriModello, EndOffsetsMoveTheEndsAndTheAxisOffsetDoesNot)
{
    Nodo("1", 0, 0);
    Nodo("2", 400, 0);
    Piano(300, 0);
    Cpannello& p = Pannello(1, "1", "2");
    p.dXi = 10;
    p.dYi = -5;
    p.dXj = -20;
    p.dYj = 7;
    p.dX = 50;
    const auto muri = Muri();
    ASSERT_EQ(muri.size(), 1u);
    // The offsets add to the node positions: 0 + 10 and 0 - 5 at the first end, 400 - 20 and 0 + 7
    // at the second. The 50 in dX appears nowhere.
    EXPECT_EQ(muri[0].telaio, (TelaioMuro{10, -5, 380, 7, 0, 300, 30}));
}

TEST_F(MuriModello, OpeningOnlyWhenThePanelHasOne)
{
    Nodo("1", 0, 0);
    Nodo("2", 400, 0);
    Piano(300, 0);
    Cpannello& con = Pannello(1, "1", "2");
    Foro(con, 100, 80, 120, 140);
    Cpannello& senza = Pannello(1, "1", "2");
    Foro(senza, 100, 80, 120, 140);
    // The sizes stay filled in and only the flag is off, so this shows that Buco decides and not a
    // nonzero width or height.
    senza.Buco = false;
    const auto muri = Muri();
    ASSERT_EQ(muri.size(), 2u);
    EXPECT_EQ(muri[0].telaio, (TelaioMuro{0, 0, 400, 0, 0, 300, 30, 100, 80, 120, 140}));
    EXPECT_EQ(muri[1].telaio, (TelaioMuro{0, 0, 400, 0, 0, 300, 30}));
}

TEST_F(MuriModello, HiddenPanelsAndPanelsWithAMissingNodeAreLeftOut)
{
    Nodo("1", 0, 0);
    Nodo("2", 400, 0);
    Nodo("3", 400, 300);
    Piano(300, 0);
    Pannello(1, "1", "2").Ved = false;
    Pannello(1, "2", "3");
    Pannello(1, "3", "1");
    // Both visible panels have one end on node 3, one as its final node and one as its initial
    // node, so either missing end is enough to drop a wall.
    Nodi().Remove("3");
    EXPECT_TRUE(Muri().empty());
    Pannello(1, "1", "2");
    ASSERT_EQ(Muri().size(), 1u);
    // Three panels were added before this one. They are skipped but still in the collection, so
    // the new panel gets key 4.
    EXPECT_EQ(Muri()[0].pannello->IDCHIAVE, "4");
}

TEST_F(MuriModello, WireFrameWallsAndStripsHaveNoThickness)
{
    Nodo("1", 0, 0);
    Nodo("2", 400, 0);
    Piano(300, 0);
    Pannello(1, "1", "2", 30, 60);
    const auto solidi = Muri(true);
    const auto fili = Muri(false);
    EXPECT_EQ(fili[0].telaio.spessore, 0);
    // The strip goes from level 0 down to -50 and takes the panel's magrone of 60 as its
    // thickness, not the wall's 30. In wire frame that thickness becomes 0 while the levels stay.
    EXPECT_EQ(GestioneMuri::StrisciaMagrone(solidi[0], true), (TelaioMuro{0, 0, 400, 0, 0, -50, 60}));
    EXPECT_EQ(GestioneMuri::StrisciaMagrone(fili[0], false), (TelaioMuro{0, 0, 400, 0, 0, -50, 0}));
}

TEST_F(MuriModello, SelectedWallsAreRedOthersTakeTheirStoreyColour)
{
    Nodo("1", 0, 0);
    Nodo("2", 400, 0);
    Piano(300, 0x00AA5511);
    Pannello(1, "1", "2");
    Pannello(1, "1", "2").Sel = true;
    const auto muri = Muri();
    EXPECT_EQ(GestioneMuri::ColoreMuro(muri[0]), 0x00AA5511);
    // Colours hold red in the lowest byte, so 255 is pure red.
    EXPECT_EQ(GestioneMuri::ColoreMuro(muri[1]), 255);
}

TEST(AlphaMuri, FaintOnlyWhileDrawingPanels)
{
    // 203 sits just past the two faint modes, so a range check that is one too wide would fail
    // here.
    for (int16_t modo : {0, 1, 10, 203, 10000})
        EXPECT_EQ(GestioneMuri::AlphaMuri(globals::ModoStrumento{modo}), 150) << modo;
    EXPECT_EQ(GestioneMuri::AlphaMuri(globals::ModoStrumento{201}), 15);
    EXPECT_EQ(GestioneMuri::AlphaMuri(globals::ModoStrumento{202}), 15);
}

}  // namespace
