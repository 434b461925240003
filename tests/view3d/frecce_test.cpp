// The nodal result arrows: side, colour, size and normals of each piece by component and sign.
#include "model/nodi.h"
#include "model/vista.h"
#include "view3d/frecce.h"

#include <gtest/gtest.h>

namespace {

using cadgl::ColoreRGBA;
using cadgl::PezziFreccia;

// Leaves the result components untouched, so each test sets just the one it examines.
Cnodo NodoIn(float x, float y, float z)
{
    Cnodo n;
    n.X = x;
    n.Y = y;
    n.Z = z;
    return n;
}

TEST(Frecce, AScaleNotAboveZeroBecomesOneTenthInTheSettings)
{
    for (float s : {0.0f, -1.0f}) {
        Cvista v;
        v.ScForze = s;
        // The call also corrects the settings object it is given, which is why the field is read
        // again afterwards.
        EXPECT_FLOAT_EQ(cadgl::ScalaFrecce(v), 0.1f);
        EXPECT_FLOAT_EQ(v.ScForze, 0.1f);
    }
    Cvista v;
    v.ScForze = 0.5f;
    EXPECT_FLOAT_EQ(cadgl::ScalaFrecce(v), 0.5f);
}

TEST(Frecce, NegativeUxIsARedArrowOnTheMinusXSidePointingAtTheNode)
{
    Cnodo n = NodoIn(100, 200, 300);
    // Sizes follow the magnitude times the scale: 10 * 0.1 = 1, so the first piece is anchored at
    // 100 - 1 = 99, with height 3 and base radius 0.3.
    n.Ux = -10;
    const auto p = PezziFreccia(1, n, 0.1f);
    ASSERT_EQ(p.size(), 2u);
    EXPECT_FLOAT_EQ(p[0].ancora[0], 99);
    EXPECT_FLOAT_EQ(p[0].raggioBase, 0.3f);
    EXPECT_FLOAT_EQ(p[0].altezza, 3);
    // A right-handed turn of -90 degrees about y carries +z onto -x, away from the node.
    EXPECT_FLOAT_EQ(p[0].angolo, -90);
    EXPECT_FLOAT_EQ(p[0].asse[1], 1);
    EXPECT_EQ(p[0].colore, (ColoreRGBA{255, 0, 0, 255}));
    EXPECT_FALSE(p[0].normaliInterne);
    // The head is anchored on the node itself, with its zero radius there, and widens to 0.5.
    EXPECT_FLOAT_EQ(p[1].ancora[0], 100);
    EXPECT_FLOAT_EQ(p[1].raggioBase, 0);
    EXPECT_FLOAT_EQ(p[1].raggioCima, 0.5f);
    EXPECT_EQ(p[1].colore, (ColoreRGBA{255, 0, 0, 150}));
    EXPECT_TRUE(p[1].normaliInterne);

    // The opposite sign swaps side and colour but keeps the height, which depends on the magnitude
    // alone.
    n.Ux = 10;
    const auto q = PezziFreccia(1, n, 0.1f);
    EXPECT_FLOAT_EQ(q[0].ancora[0], 101);
    EXPECT_EQ(q[0].colore, (ColoreRGBA{0, 0, 255, 255}));
    EXPECT_FLOAT_EQ(q[0].altezza, p[0].altezza);
}

TEST(Frecce, PositiveUzIsRedBelowWithAnOutwardHead)
{
    Cnodo n = NodoIn(0, 0, 300);
    // Here 20 * 0.1 = 2 puts the anchor at 300 - 2 = 298. The colours run opposite to component 1:
    // positive is red and negative is blue.
    n.Uz = 20;
    const auto p = PezziFreccia(3, n, 0.1f);
    ASSERT_EQ(p.size(), 2u);
    EXPECT_FLOAT_EQ(p[0].ancora[2], 298);
    EXPECT_FLOAT_EQ(p[0].angolo, 180);
    EXPECT_EQ(p[0].colore, (ColoreRGBA{255, 0, 0, 255}));
    EXPECT_EQ(p[1].colore, (ColoreRGBA{255, 0, 0, 255}));
    EXPECT_FALSE(p[1].normaliInterne);
    EXPECT_FLOAT_EQ(p[0].raggioBase, 0.6f);  // twice the value, twice the size

    n.Uz = -20;
    const auto q = PezziFreccia(3, n, 0.1f);
    EXPECT_FLOAT_EQ(q[0].ancora[2], 302);
    EXPECT_FLOAT_EQ(q[0].angolo, 0);
    EXPECT_EQ(q[0].colore, (ColoreRGBA{0, 0, 255, 255}));
    // For this component the head's normals turn inward with the negative sign, whereas the
    // positive one keeps them outward.
    EXPECT_TRUE(q[1].normaliInterne);
}

TEST(Frecce, PositiveRzIsThreeBlueConesAbove)
{
    Cnodo n = NodoIn(0, 0, 0);
    EXPECT_TRUE(PezziFreccia(6, n, 0.1f).empty());  // never assigned
    n.Rz = 10;
    const auto p = PezziFreccia(6, n, 0.1f);
    ASSERT_EQ(p.size(), 3u);
    for (int i = 0; i < 3; ++i) {
        // The cones are spaced by the scaled value, 10 * 0.1 = 1, so they start at 0, 1 and 2
        // above the node. Only the middle one is checked for translucency.
        EXPECT_FLOAT_EQ(p[i].ancora[2], float(i));
        EXPECT_FLOAT_EQ(p[i].raggioCima, 0.2f);
        EXPECT_EQ(p[i].colore.b, 255);
    }
    EXPECT_EQ(p[1].colore.a, 150);
}

TEST(Frecce, NothingForAZeroValueOrAnotherComponent)
{
    Cnodo n = NodoIn(0, 0, 0);
    // With Ux set, the empty results come from the component asked for: 2 holds no value on this
    // node, while 7 and 0 name no component.
    n.Ux = 5;
    EXPECT_TRUE(PezziFreccia(2, n, 0.1f).empty());
    EXPECT_TRUE(PezziFreccia(7, n, 0.1f).empty());
    EXPECT_TRUE(PezziFreccia(0, n, 0.1f).empty());
}

}  // namespace
