// Node and panel key labels: anchors, shifts, texts, colours and pixel positions.
#include "modelloprova.h"
#include "model/vista.h"
#include "view3d/etichette.h"

namespace {

using namespace provavista;
using OpenGL::TestoVista;

// The projection keeps x and y as window pixels, fails for x < 0, and records its anchors.
class Etichette : public ModelloVista {
protected:
    // Model points in the order they were projected. The result drops z, so this list is the only
    // way to check the height of an anchor.
    std::vector<std::array<double, 3>> ancore;
    cadgl::Proiettore Proietta()
    {
        // The lambda writes to the fixture through this, so it must not outlive the test that
        // asked for it.
        return [this](double x, double y, double z) -> std::optional<cadgl::PuntoFinestra> {
            ancore.push_back({x, y, z});
            if (x < 0)
                return std::nullopt;  // stands for a failed projection
            return cadgl::PuntoFinestra{x, y};
        };
    }
    Cvista& Vista() { return *globals::OpzioniVista; }
};

TEST_F(Etichette, NodeLabelIsRedKeyAfterABlankRoundedHalfToEven)
{
    Nodo("12", 100.5f, 200.5f);
    const auto testi = cadgl::EtichetteNodi(Nodi(), Vista(), Proietta(), 600);
    ASSERT_EQ(testi.size(), 1u);
    // The window y counts from the bottom and the label y from the top: 600 - 200.5 - 1 = 398.5,
    // which rounds to the even 398, as 100.5 rounds to 100.
    EXPECT_EQ(testi[0], (TestoVista{100, 398, 255, " 12", 8}));
}

TEST_F(Etichette, NodeLabelsShiftRightInPixelsAndSkipHiddenOrUnprojectedNodes)
{
    // This distance is added after projection: 10 + 7 = 17 and 50 + 7 = 57.
    Vista().DistTxtNodi = 7;
    Vista().DimFontTesto = 11;
    Nodo("1", 10, 20);
    Nodo("2", 30, 40).Ved = false;
    // A negative x makes the test projection fail, so this node drops out although it is visible.
    Nodo("3", -5, 40);
    Nodo("4", 50, 60, 300);
    const auto testi = cadgl::EtichetteNodi(Nodi(), Vista(), Proietta(), 100);
    ASSERT_EQ(testi.size(), 2u);
    EXPECT_EQ(testi[0], (TestoVista{17, 79, 255, " 1", 11}));
    EXPECT_EQ(testi[1], (TestoVista{57, 39, 255, " 4", 11}));
}

TEST_F(Etichette, PanelLabelSitsMidwayAtTheStoreyMidHeight)
{
    Nodo("1", 0, 0);
    Nodo("2", 400, 0);
    Piano(300, 0);
    Piano(600, 0);
    std::string chiave = "7";
    Quote().Item(2)->Muro->Add("1", "2", 30, "", false, 0, 0, 0, 0, false, true, 0, 5, 5, 5, 5, 0, chiave);
    auto testi = cadgl::EtichettePannelli(Quote(), Nodi(), Vista(), Proietta(), 1000);
    ASSERT_EQ(testi.size(), 1u);
    // The anchor is halfway between the nodes, (0 + 400) / 2 = 200, and between the storey levels,
    // (300 + 600) / 2 = 450.
    EXPECT_EQ(ancore.back(), (std::array<double, 3>{200, 0, 450}));
    EXPECT_EQ(testi[0], (TestoVista{200, 999, 16711680, " 7", 8}));

    // Unlike the node distance, this one moves the model point before projection, so the recorded
    // anchor itself becomes 230.
    Vista().DistTxtAste = 30;
    testi = cadgl::EtichettePannelli(Quote(), Nodi(), Vista(), Proietta(), 1000);
    EXPECT_EQ(ancore.back(), (std::array<double, 3>{230, 0, 450}));
    EXPECT_EQ(testi[0].x, 230);
}

TEST_F(Etichette, HiddenPanelsAndPanelsWithoutTheirNodesGetNoLabel)
{
    Nodo("1", 0, 0);
    Nodo("2", 400, 0);
    Piano(300, 0);
    Pannello(1, "1", "2").Ved = false;
    // No node has key 9, so this panel has no second end to anchor to. The third panel is the only
    // one left to label.
    Pannello(1, "1", "9");
    Pannello(1, "2", "1");
    const auto testi = cadgl::EtichettePannelli(Quote(), Nodi(), Vista(), Proietta(), 1000);
    ASSERT_EQ(testi.size(), 1u);
    EXPECT_EQ(testi[0].testo, " 3");
}

}  // namespace
