// Selection and visibility of many nodes and panels at once: all, box, plane, sections.
#include "modelloprova.h"
#include "view3d/selezione.h"

#include <vector>

namespace {

using namespace provavista;

class Selezione : public ModelloVista {
protected:
    // Flags come back in the order of the collection, so one comparison covers every node,
    // including those that must not change.
    std::vector<bool> Sel()
    {
        std::vector<bool> s;
        for (const auto& n : Nodi())
            s.push_back(n->Sel);
        return s;
    }
    std::vector<bool> Ved()
    {
        std::vector<bool> v;
        for (const auto& n : Nodi())
            v.push_back(n->Ved);
        return v;
    }
};

TEST_F(Selezione, BoxCornersInAnyOrderIncludeTheFaces)
{
    // The box spans 0 to 100 in x and y and 0 to 300 in z. Bounds are inclusive, so x = 100 is in
    // and 100.5 is out.
    Nodo("1", 100, 50, 300);   // on a face
    Nodo("2", 50, 50, 150);    // inside
    Nodo("3", 100.5f, 50, 0);  // just outside
    Nodo("4", 0, 0, 0);        // a corner
    for (const auto& box : {cadgl::BoxDaiVertici(100, 0, 0, 0, 100, 300), cadgl::BoxDaiVertici(0, 0, 0, 100, 100, 300),
                            cadgl::BoxDaiVertici(0, 100, 300, 100, 0, 0)}) {
        // Box selection adds to what is already selected, so each pass has to start from nothing
        // or an earlier box could hide a failure.
        cadgl::DeselezionaNodi();
        cadgl::SelezionaNodiContenuti(box);
        EXPECT_EQ(Sel(), (std::vector<bool>{true, true, false, true}));
    }
}

TEST_F(Selezione, BoxSelectsHiddenNodesInsideKeepsOthersAndTouchesNoPanel)
{
    Nodo("1", 10, 10).Ved = false;
    Nodo("2", 500, 500).Sel = true;
    Nodo("3", 600, 600);
    Piano(300, 0);
    Pannello(1, "1", "2").Sel = true;
    Pannello(1, "2", "3");
    // The box has no height, z from 0 to 0, yet still holds nodes at z = 0 because its faces count
    // as inside. Node 2 lies outside and keeps the selection it had.
    cadgl::SelezionaNodiContenuti(cadgl::BoxDaiVertici(0, 0, 0, 100, 100, 0));
    EXPECT_EQ(Sel(), (std::vector<bool>{true, true, false}));
    EXPECT_TRUE(Quote().Item(1)->Muro->Item(1)->Sel);
    EXPECT_FALSE(Quote().Item(1)->Muro->Item(2)->Sel);
    EXPECT_FALSE(Nodi().Item("1")->Ved);
}

TEST_F(Selezione, ViewBoxShowsExactlyTheNodesInside)
{
    Nodo("1", 10, 10).Ved = false;
    Nodo("2", 500, 500);
    // Unlike the box selection, which adds, this replaces the visibility of all nodes: hidden node
    // 1 is shown and visible node 2 is hidden.
    cadgl::MostraNodiContenuti(cadgl::BoxDaiVertici(0, 0, 0, 100, 100, 0));
    EXPECT_EQ(Ved(), (std::vector<bool>{true, false}));
}

TEST_F(Selezione, PlaneKeepsVisibleNodesCloserThanTheMinimumDistance)
{
    // The three points give the plane z = 0, so the distance is |z|. The limit is strict: 9.9
    // stays while 10 goes, on either side. Node 4 lies on the plane but stays hidden, since the
    // filter only hides. Node 5 shows that the plane extends beyond its three points.
    Nodo("1", 50, 50, 9.9f);
    Nodo("2", 50, 50, 10);
    Nodo("3", 50, 50, -10);
    Nodo("4", 50, 50, 0).Ved = false;
    Nodo("5", 5000, -300, -9.9f);
    cadgl::FiltraNodiSulPiano(0, 0, 0, 100, 0, 0, 0, 100, 0);
    EXPECT_EQ(Ved(), (std::vector<bool>{true, false, false, false, true}));

    globals::DistanzaMinimaNodi = 20;
    // At a limit of 20 a distance of 10 passes. Node 2 survives because it was shown again first,
    // while node 3, equally close, stays hidden.
    Nodi().Item("2")->Ved = true;
    cadgl::FiltraNodiSulPiano(0, 0, 0, 100, 0, 0, 0, 100, 0);
    EXPECT_EQ(Ved(), (std::vector<bool>{true, true, false, false, true}));
}

TEST_F(Selezione, ASlopingPlaneMeasuresTheTrueDistance)
{
    // The plane x = z through the origin; (100, 0, 90) lies 10 / sqrt(2) = 7.07 cm from it.
    Nodo("1", 100, 0, 90);
    // Node 2 lies 20 / sqrt(2) = 14.14 cm away, beyond the limit. Node 1 is 10 cm from the plane
    // measured along z, so a test on that gap would drop it too.
    Nodo("2", 100, 0, 80);
    cadgl::FiltraNodiSulPiano(0, 0, 0, 0, 100, 0, 100, 0, 100);
    EXPECT_EQ(Ved(), (std::vector<bool>{true, false}));
}

TEST_F(Selezione, ThreePointsOnALineChangeNothing)
{
    Nodo("1", 0, 0, 500);
    Nodo("2", 0, 0, 0).Ved = false;
    // Points on one line define no plane. Node 1 would be far from any plane through the x axis
    // except the vertical one, and it must stay visible.
    cadgl::FiltraNodiSulPiano(0, 0, 0, 100, 0, 0, 300, 0, 0);
    EXPECT_EQ(Ved(), (std::vector<bool>{true, false}));
}

TEST_F(Selezione, SelectAllTakesOnlyVisibleElementsDeselectTakesAll)
{
    Nodo("1", 0, 0);
    Nodo("2", 100, 0).Ved = false;
    Piano(300, 0);
    Piano(600, 0);
    Pannello(1, "1", "2");
    Pannello(2, "1", "2").Ved = false;
    cadgl::SelezionaNodiVisibili();
    EXPECT_EQ(Sel(), (std::vector<bool>{true, false}));
    cadgl::SelezionaPannelliVisibili();
    EXPECT_TRUE(Quote().Item(1)->Muro->Item(1)->Sel);
    EXPECT_FALSE(Quote().Item(2)->Muro->Item(1)->Sel);

    // Hidden elements are selected by hand, because the select-all calls skip them. Clearing has
    // to reach them anyway, or an unseen selection would remain.
    Nodi().Item("2")->Sel = true;
    Quote().Item(2)->Muro->Item(1)->Sel = true;
    cadgl::DeselezionaNodi();
    EXPECT_EQ(Sel(), (std::vector<bool>{false, false}));
    EXPECT_TRUE(Quote().Item(2)->Muro->Item(1)->Sel);
    cadgl::DeselezionaPannelli();
    EXPECT_FALSE(Quote().Item(1)->Muro->Item(1)->Sel);
    EXPECT_FALSE(Quote().Item(2)->Muro->Item(1)->Sel);

    Nodi().Item("1")->Sel = true;
    Quote().Item(2)->Muro->Item(1)->Sel = true;
    // Clears nodes and panels in one call, where the two calls above each leave the other kind
    // alone.
    cadgl::AnnullaSelezione();
    EXPECT_EQ(Sel(), (std::vector<bool>{false, false}));
    EXPECT_FALSE(Quote().Item(2)->Muro->Item(1)->Sel);
}

class Sezioni : public Selezione {
protected:
    void SetUp() override
    {
        // The base set-up runs first, so the nodes below go into the model it prepares.
        Selezione::SetUp();
        Nodo("1", 300, 0, 0);
        Nodo("2", 300, 500, 0);
        // One unit off X 300, so a YZ section at 300 must leave it out.
        Nodo("3", 301, 500, 0);
        Nodo("4", 300, 900, 300).Ved = false;
        Nodo("5", 300, 200, 300);
        Piano(300, 0);
        Pannello(1, "1", "2");
        Pannello(1, "2", "3");
        Pannello(1, "1", "5").Ved = false;
    }
    std::vector<bool> VedPannelli()
    {
        std::vector<bool> v;
        for (const auto& p : *Quote().Item(1)->Muro)
            v.push_back(p->Ved);
        return v;
    }
};

TEST_F(Sezioni, YzKeepsNodesAtTheSameXAndPanelsWithBothEndsShown)
{
    globals::TipoOperazione = globals::ModoStrumento::SezioneYZ;
    cad::SezionePerPunto("5");
    // Nodes are only filtered: 4 shares X 300 but was hidden and stays so. Panels are set anew
    // from their ends: 2-3 goes with node 3, and 1-5, hidden before, appears because both its
    // nodes are shown.
    EXPECT_EQ(Ved(), (std::vector<bool>{true, true, false, false, true}));
    EXPECT_EQ(VedPannelli(), (std::vector<bool>{true, false, true}));
}

TEST_F(Sezioni, XzComparesYAndXyComparesZWithoutTouchingPanels)
{
    globals::TipoOperazione = globals::ModoStrumento::SezioneXZ;
    cad::SezionePerPunto("2");
    // Only nodes 2 and 3 have Y 500, so only the panel between them remains.
    EXPECT_EQ(Ved(), (std::vector<bool>{false, true, true, false, false}));
    EXPECT_EQ(VedPannelli(), (std::vector<bool>{false, true, false}));

    // Sections hide what was visible, so everything is shown again before the next one.
    cad::MostraTutto();
    globals::TipoOperazione = globals::ModoStrumento::SezioneXY;
    cad::SezionePerPunto("1");
    EXPECT_EQ(Ved(), (std::vector<bool>{true, true, true, false, false}));
    // Panel 1-5 stays visible although node 5, at Z 300, has just been hidden: the XY section
    // leaves panel flags alone.
    EXPECT_EQ(VedPannelli(), (std::vector<bool>{true, true, true}));
}

TEST_F(Sezioni, OtherModesAndUnknownKeysChangeNothing)
{
    globals::TipoOperazione = globals::ModoStrumento::SelezioneBox;
    cad::SezionePerPunto("1");
    globals::TipoOperazione = globals::ModoStrumento::SezioneYZ;
    cad::SezionePerPunto("99");
    // Same flags as after SetUp. Neither a mode that is not a section nor a key without a node may
    // empty the view.
    EXPECT_EQ(Ved(), (std::vector<bool>{true, true, true, false, true}));
    EXPECT_EQ(VedPannelli(), (std::vector<bool>{true, true, false}));
}

TEST_F(Sezioni, ShowOnlyNodesAndShowAll)
{
    cad::MostraSoloNodi();
    // Node 4, hidden by SetUp, is shown too, so this is not a filter like the sections.
    EXPECT_EQ(Ved(), (std::vector<bool>(5, true)));
    EXPECT_EQ(VedPannelli(), (std::vector<bool>(3, false)));
    Nodi().Item("1")->Ved = false;
    cad::MostraTutto();
    EXPECT_EQ(Ved(), (std::vector<bool>(5, true)));
    EXPECT_EQ(VedPannelli(), (std::vector<bool>(3, true)));
}

}  // namespace
