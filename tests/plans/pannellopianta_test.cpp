// The plan geometry of one panel, checked by coordinates: the plain wall with its length
// dimension, and the panel drawn as two piers around its opening.
#include "plans/pannellopianta.h"

#include "descrizione.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using plans::PannelloPianta;

// Lunghezza is worked out from the ends so that the two agree. Offsets, opening and Posizione keep
// their defaults, and the labels show that the default position is 1.
PannelloPianta Muro(float xi, float yi, float xj, float yj, int16_t t = 30)
{
    PannelloPianta p;
    p.I = {xi, yi};
    p.J = {xj, yj};
    p.spessore = t;
    p.Lunghezza = std::hypot(xj - xi, yj - yi);
    return p;
}

TEST(PannelloPianta, PlainWallAlongX)
{
    const std::vector<std::string> attese = {
        "LINE ASSI 0.000,0.000 500.000,0.000",
        "LINE MURI 0.000,-15.000 500.000,-15.000",
        "LINE MURI 500.000,-15.000 500.000,15.000",
        "LINE MURI 500.000,15.000 0.000,15.000",
        "LINE MURI 0.000,15.000 0.000,-15.000",
        "TEXT TESTO 500 250.000,-60.000 h10.000 r0.000",
        "LINE TESTO 0.000,-60.000 500.000,-60.000",
        "LINE TESTO 0.000,-65.000 0.000,-55.000",
        "LINE TESTO 500.000,-65.000 500.000,-55.000",
        "TEXT TESTO P1 s= 30 250.000,0.000 h10.000 r0.000",
    };
    EXPECT_EQ(Descrivi(plans::DisegnaPannello(Muro(0, 0, 500, 0))), attese);
}

TEST(PannelloPianta, DirectionDecidesTheRightSideAndTheRotation)
{
    struct Caso {
        const char* nome;
        PannelloPianta pannello;
        std::vector<std::string> attese;  // entities 2, 6, 7, 8 and 10
    };
    PannelloPianta scostato = Muro(0, 0, 500, 0);
    // In this panel, drawn along X, -10 moves the outline and the dimension down: the right side
    // from -15 to -25 and the dimension from -60 to -70.
    scostato.dYi = scostato.dYj = -10;
    PannelloPianta secondo = Muro(0, 0, 500, 0, 25);
    secondo.Posizione = 2;
    const Caso casi[] = {
        {"reversed", Muro(500, 0, 0, 0),
         {"LINE MURI 500.000,15.000 0.000,15.000", "TEXT TESTO 500 250.000,60.000 h10.000 r180.000",
          "LINE TESTO 500.000,60.000 0.000,60.000", "LINE TESTO 500.000,65.000 500.000,55.000",
          "TEXT TESTO P1 s= 30 250.000,0.000 h10.000 r180.000"}},
        {"along Y", Muro(0, 0, 0, 400),
         {"LINE MURI 15.000,0.000 15.000,400.000", "TEXT TESTO 400 60.000,200.000 h10.000 r90.000",
          "LINE TESTO 60.000,0.000 60.000,400.000", "LINE TESTO 65.000,0.000 55.000,0.000",
          "TEXT TESTO P1 s= 30 0.000,200.000 h10.000 r90.000"}},
        {"at 45 degrees", Muro(0, 0, 250, 250),
         {"LINE MURI 10.607,-10.607 260.607,239.393", "TEXT TESTO 353.5534 167.426,82.574 h10.000 r45.000",
          "LINE TESTO 42.426,-42.426 292.426,207.574", "LINE TESTO 45.962,-45.962 38.891,-38.891",
          "TEXT TESTO P1 s= 30 125.000,125.000 h10.000 r45.000"}},
        {"offset", scostato,
         {"LINE MURI 0.000,-25.000 500.000,-25.000", "TEXT TESTO 500 250.000,-70.000 h10.000 r0.000",
          "LINE TESTO 0.000,-70.000 500.000,-70.000", "LINE TESTO 0.000,-75.000 0.000,-65.000",
          "TEXT TESTO P1 s= 30 250.000,0.000 h10.000 r0.000"}},
        {"25 thick, second panel", secondo,
         {"LINE MURI 0.000,-12.500 500.000,-12.500", "TEXT TESTO 500 250.000,-50.000 h10.000 r0.000",
          "LINE TESTO 0.000,-50.000 500.000,-50.000", "LINE TESTO 0.000,-55.000 0.000,-45.000",
          "TEXT TESTO P2 s= 25 250.000,0.000 h10.000 r0.000"}},
    };
    for (const Caso& caso : casi) {
        const auto tutte = Descrivi(plans::DisegnaPannello(caso.pannello));
        // Fatal, because the picks below read up to index 9; they are the entities named in Caso,
        // counted from 0.
        ASSERT_EQ(tutte.size(), 10u) << caso.nome;
        EXPECT_EQ(tutte[0].rfind("LINE ASSI ", 0), 0u) << caso.nome;
        const std::vector<std::string> scelte = {tutte[1], tutte[5], tutte[6], tutte[7], tutte[9]};
        EXPECT_EQ(scelte, caso.attese) << caso.nome;
    }
}

TEST(PannelloPianta, OffsetOutlineStaysClosedAroundTheOffsetAxis)
{
    PannelloPianta p = Muro(0, 0, 500, 0);
    p.dYi = p.dYj = -10;
    const auto tutte = Descrivi(plans::DisegnaPannello(p));
    EXPECT_EQ(tutte[0], "LINE ASSI 0.000,0.000 500.000,0.000");
    // The left side goes from 15 to 5 and the right one from -15 to -25, so the thickness of 30 is
    // kept and only the axis between the nodes stays in place.
    EXPECT_EQ(tutte[3], "LINE MURI 500.000,5.000 0.000,5.000");
    EXPECT_EQ(tutte[4], "LINE MURI 0.000,5.000 0.000,-25.000");
}

// e1 and e2 are the distances from I, at the origin, to the two edges of the opening. They are
// turned into points with the unit vector of the panel, so its length must not be zero.
PannelloPianta Forato(float xj, float yj, float e1, float e2)
{
    PannelloPianta p = Muro(0, 0, xj, yj);
    const float ux = xj / p.Lunghezza;
    const float uy = yj / p.Lunghezza;
    p.Forato = true;
    p.BucoB = static_cast<int16_t>(e2 - e1);
    // Each pier holds its two ends and its length. With 200 and 300 on a panel of 500 the first
    // runs from 0 to 200, the second from 300 to 500, and BucoB is 100. The casts drop decimals,
    // so whole distances keep lengths and points in agreement.
    p.Maschi[0] = {{0, 0}, {e1 * ux, e1 * uy}, static_cast<int16_t>(e1)};
    p.Maschi[1] = {{e2 * ux, e2 * uy}, {xj, yj}, static_cast<int16_t>(p.Lunghezza - e2)};
    return p;
}

TEST(PannelloForato, TwoPiersTheOpeningAndThreeDimensions)
{
    // The order is fixed: axis, first pier, opening, the opening's dimension, the first pier's
    // dimension, second pier with its dimension, label, which makes 1 + 6 x 4 + 1 = 26 entities.
    // The edges at 200 and 300 are drawn twice, on MURI for the pier and on BUCO for the opening.
    const std::vector<std::string> attese = {
        "LINE ASSI 0.000,0.000 500.000,0.000",
        "LINE MURI 0.000,-15.000 200.000,-15.000",
        "LINE MURI 200.000,-15.000 200.000,15.000",
        "LINE MURI 200.000,15.000 0.000,15.000",
        "LINE MURI 0.000,15.000 0.000,-15.000",
        "LINE BUCO 200.000,-15.000 300.000,-15.000",
        "LINE BUCO 300.000,-15.000 300.000,15.000",
        "LINE BUCO 300.000,15.000 200.000,15.000",
        "LINE BUCO 200.000,15.000 200.000,-15.000",
        "TEXT TESTO 100 250.000,-60.000 h10.000 r0.000",
        "LINE TESTO 200.000,-60.000 300.000,-60.000",
        "LINE TESTO 200.000,-65.000 200.000,-55.000",
        "LINE TESTO 300.000,-65.000 300.000,-55.000",
        "TEXT TESTO 200 100.000,-60.000 h10.000 r0.000",
        "LINE TESTO 0.000,-60.000 200.000,-60.000",
        "LINE TESTO 0.000,-65.000 0.000,-55.000",
        "LINE TESTO 200.000,-65.000 200.000,-55.000",
        "LINE MURI 300.000,-15.000 500.000,-15.000",
        "LINE MURI 500.000,-15.000 500.000,15.000",
        "LINE MURI 500.000,15.000 300.000,15.000",
        "LINE MURI 300.000,15.000 300.000,-15.000",
        "TEXT TESTO 200 400.000,-60.000 h10.000 r0.000",
        "LINE TESTO 300.000,-60.000 500.000,-60.000",
        "LINE TESTO 300.000,-65.000 300.000,-55.000",
        "LINE TESTO 500.000,-65.000 500.000,-55.000",
        "TEXT TESTO P1 s= 30 250.000,0.000 h10.000 r0.000",
    };
    EXPECT_EQ(Descrivi(plans::DisegnaPannello(Forato(500, 0, 200, 300))), attese);
}

TEST(PannelloForato, AlongYTheDimensionsLieOnTheRight)
{
    const auto tutte = Descrivi(plans::DisegnaPannello(Forato(0, 500, 200, 300)));
    ASSERT_EQ(tutte.size(), 26u);
    // Going up along Y the right side is +X, so the dimension stands at x = 60, with its text at
    // the opening's middle, (200 + 300) / 2 = 250.
    EXPECT_EQ(tutte[9], "TEXT TESTO 100 60.000,250.000 h10.000 r90.000");
    EXPECT_EQ(tutte[10], "LINE TESTO 60.000,200.000 60.000,300.000");
    EXPECT_EQ(tutte[11], "LINE TESTO 65.000,200.000 55.000,200.000");
    EXPECT_EQ(tutte[25], "TEXT TESTO P1 s= 30 0.000,250.000 h10.000 r90.000");
}

TEST(PannelloForato, EqualOffsetsMoveEveryEntityOfThePiersAndTheOpening)
{
    PannelloPianta spostato = Forato(500, 0, 200, 300);
    spostato.dYi = spostato.dYj = -10;
    const auto base = Descrivi(plans::DisegnaPannello(Forato(500, 0, 200, 300)));
    const auto tutte = Descrivi(plans::DisegnaPannello(spostato));
    EXPECT_EQ(tutte[0], base[0]);  // the axis stays between the nodes
    EXPECT_EQ(tutte[5], "LINE BUCO 200.000,-25.000 300.000,-25.000");
    // Index 13 is the text of the first pier's dimension, after the four entities of the opening's
    // one; it moves from -60 to -70 like the outlines.
    EXPECT_EQ(tutte[13], "TEXT TESTO 200 100.000,-70.000 h10.000 r0.000");
    EXPECT_EQ(tutte[25], base[25]);  // so does the label
}

}  // namespace
