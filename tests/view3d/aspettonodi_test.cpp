// Node spheres: colour by state, radius constant on the screen, hidden helper nodes,
// displaced positions.
#include "modelloprova.h"
#include "view3d/aspettonodi.h"

#include <array>

namespace {

using namespace provavista;
using cadgl::ColoreRGBA;

// The visibility case builds its nodes with Nodo and reads them back through Nodi; the radius and
// displacement cases pass all their input as arguments and so are plain TESTs.
class AspettoNodi : public ModelloVista {};

TEST_F(AspettoNodi, ColourBySelectionThenRestraintCodes)
{
    struct Caso {
        bool sel;
        std::array<int16_t, 6> codici;
        ColoreRGBA colore;
    };
    const ColoreRGBA rosso{255, 0, 0, 255}, verde{0, 100, 0, 255}, arancio{255, 128, 0, 255}, blu{0, 0, 255, 255};
    // The rows fix the precedence. Selection beats codes 1, 1, 1; a code 1 gives green even beside
    // a 2, as in {1, 2, ...}; without a 1, a larger code gives orange wherever it stands, like the
    // 5 in sixth place; zeros and -1 give blue.
    const Caso casi[] = {
        {true, {1, 1, 1, 0, 0, 0}, rosso},  {false, {0, 0, 1, 0, 0, 0}, verde},
        {false, {0, 0, 2, 0, 0, 0}, arancio}, {false, {0, 0, 0, 0, 0, 0}, blu},
        {false, {1, 2, 0, 0, 0, 0}, verde},  {false, {0, 0, 0, 0, 0, 5}, arancio},
        {false, {-1, 0, 0, 0, 0, 0}, blu},
    };
    for (const auto& c : casi) {
        Cnodo nodo;
        nodo.Sel = c.sel;
        // SetVincolo numbers the codes from 1 while the array starts at 0, hence the k - 1.
        for (int16_t k = 1; k <= 6; ++k)
            nodo.SetVincolo(k, c.codici[k - 1]);
        EXPECT_EQ(cadgl::ColoreNodo(nodo), c.colore) << c.codici[0] << c.codici[1] << c.codici[2];
    }
}

TEST(RaggioNodo, ProportionalToTheZoomLargerWhileDrawingPanels)
{
    // Halving the third argument from 2000 to 1000 halves 40.2 to 20.1. Modes 201 and 202 enlarge
    // the radius by half, to 60.3, but for 202 the last argument must also be true: with false it
    // is back at 40.2.
    EXPECT_FLOAT_EQ(cadgl::RaggioNodo(804, 800, 2000, 10, globals::ModoStrumento{0}, true), 40.2f);
    EXPECT_FLOAT_EQ(cadgl::RaggioNodo(804, 800, 2000, 10, globals::ModoStrumento{201}, true), 60.3f);
    EXPECT_FLOAT_EQ(cadgl::RaggioNodo(804, 800, 2000, 10, globals::ModoStrumento{202}, true), 60.3f);
    EXPECT_FLOAT_EQ(cadgl::RaggioNodo(804, 800, 2000, 10, globals::ModoStrumento{202}, false), 40.2f);
    EXPECT_FLOAT_EQ(cadgl::RaggioNodo(804, 800, 1000, 10, globals::ModoStrumento{0}, true), 20.1f);
    EXPECT_EQ(cadgl::RaggioNodo(4, 0, 2000, 10, globals::ModoStrumento{0}, true), 0.0f);
}

TEST_F(AspettoNodi, HelperNodesAndNegativeFirstCodesAreHiddenInTheModel)
{
    Nodo("1", 0, 0);
    Nodo("2", 100, 0).Temp = 1;
    Nodo("3", 200, 0).SetVincolo(1, -1);
    Nodo("4", 300, 0).SetVincolo(2, -1);
    // Temp 2 must stay visible where Temp 1 is hidden, just as -1 hides a node as its first code
    // but not as its second.
    Nodo("5", 400, 0).Temp = 2;
    cadgl::NascondiNodiAusiliari(Nodi());
    EXPECT_TRUE(Nodi().Item("1")->Ved);
    EXPECT_FALSE(Nodi().Item("2")->Ved);
    EXPECT_FALSE(Nodi().Item("3")->Ved);
    EXPECT_TRUE(Nodi().Item("4")->Ved);
    EXPECT_TRUE(Nodi().Item("5")->Ved);
}

TEST(PosizioneDeformata, DisplacementsTimesTheScale)
{
    Cnodo nodo;
    nodo.X = 100;
    nodo.Y = 200;
    nodo.Z = 300;
    nodo.Ux = 0.5f;
    nodo.Uy = -0.25f;
    nodo.Uz = 0;
    // X is 100 + 0.5 * 100 = 150 and Y is 200 - 0.25 * 100 = 175. Both displacements are exact in
    // binary, so an exact comparison holds.
    EXPECT_EQ(cadgl::PosizioneDeformata(nodo, 100), (GestioneMuri::Punto3{150, 175, 300}));
}

}  // namespace
