// Colour bytes of colour numbers and the small numeric helpers of the view.
#include "view3d/angoli.h"
#include "view3d/colori.h"

#include <gtest/gtest.h>

namespace {

struct CasoColore {
    int32_t colore;
    int32_t rosso, blu, verde;  // parts 1, 2, 3
};

TEST(ComponenteColore, PartsOneTwoThreeAreRedBlueGreen)
{
    // Red is the lowest byte, then green, then blue: 0x00332211 gives 0x11, 0x22 and 0x33, listed
    // here as red, blue, green. In -1 every bit is set, so each part is 255; the top byte 0x7F of
    // the last row must not leak into a part.
    const CasoColore casi[] = {
        {255, 255, 0, 0},      {65280, 0, 0, 255},       {16711680, 0, 255, 0},
        {-1, 255, 255, 255},   {0x00332211, 0x11, 0x33, 0x22}, {0x7F010203, 3, 1, 2},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.colore);
        EXPECT_EQ(cadgl::ComponenteColore(c.colore, 1), c.rosso);
        EXPECT_EQ(cadgl::ComponenteColore(c.colore, 2), c.blu);
        EXPECT_EQ(cadgl::ComponenteColore(c.colore, 3), c.verde);
        // Part numbers outside 1 to 3 yield 0.
        EXPECT_EQ(cadgl::ComponenteColore(c.colore, 4), 0);
        EXPECT_EQ(cadgl::ComponenteColore(c.colore, 0), 0);
    }
}

TEST(ComponenteColore, ByteColourIsRedGreenBlueWithTheAlphaGiven)
{
    EXPECT_EQ(cadgl::ColoreDaNumero(0x00332211, 150), (cadgl::ColoreRGBA{0x11, 0x22, 0x33, 150}));
    EXPECT_EQ(cadgl::ColoreDaNumero(cadgl::ColoreVerde, 15), (cadgl::ColoreRGBA{0, 255, 0, 15}));
}

TEST(AngoloVettore, QuadrantsAxesAndTheZeroVector)
{
    struct Caso {
        double dx, dy, gradi;
    };
    // Angles run from 0 up to 360, counterclockwise from the positive X axis. The zero vector has
    // no direction and is given 270, the same as straight down.
    const Caso casi[] = {{0, 0, 270}, {1, 0, 0},    {-1, 0, 180}, {0, -5, 270}, {0, 3, 90},
                         {1, 1, 44.99999999412}, {-1, 1, 135.0000000058}, {-1, -1, 224.99999999412},
                         {1, -1, 315.0000000058}, {3, 4, 53.1301023}};
    for (const auto& c : casi) {
        SCOPED_TRACE(testing::Message() << c.dx << ", " << c.dy);
        // The tolerance of 1e-7 is wider than the gap of about 6e-9 between the (1, 1) result and
        // 45, so this check cannot see on which side it falls; the strict comparisons after the
        // loop do that.
        EXPECT_NEAR(cadgl::AngoloVettore(c.dx, c.dy), c.gradi, 1e-7);
    }
    // The written constant puts (1, 1) just below 45.
    EXPECT_LT(cadgl::AngoloVettore(1, 1), 45.0);
    EXPECT_GT(cadgl::AngoloVettore(-1, 1), 135.0);
}

TEST(ValoriEstremi, LargerAndSmallerOfTwo)
{
    EXPECT_EQ(cadgl::ValoreMassimo(2, 2), 2);
    EXPECT_EQ(cadgl::ValoreMinimo(2, 2), 2);
    // An integer and a float are mixed here: the 1.5 must come back without being cut to 1.
    EXPECT_EQ(cadgl::ValoreMassimo(-3, 1.5f), 1.5f);
    EXPECT_EQ(cadgl::ValoreMinimo(-3, 1.5f), -3);
}

}  // namespace
