// A window opened over another: centred on it, wholly within the screen's free area, smaller
// only where the area is.
#include "platform/dentroschermo.h"

#include <gtest/gtest.h>

namespace {

using platform::Rettangolo;
using platform::SopraDentroArea;

struct CasoSopra {
    const char* caso;
    Rettangolo sotto;
    int larghezza, altezza;
    Rettangolo atteso;
};

// A 1600 x 1200 screen whose free area leaves a 40-pixel bar at the bottom.
constexpr Rettangolo Area{0, 0, 1600, 1160};

const CasoSopra Casi[] = {
    {"centred over a window in the middle", {400, 300, 800, 600}, 720, 640, {440, 280, 720, 640}},
    {"over a window at the top left, moved right and down", {0, 0, 200, 100}, 720, 640, {0, 0, 720, 640}},
    {"over a window at the bottom right, moved left and up", {1500, 1100, 100, 60}, 720, 640, {880, 520, 720, 640}},
    {"over a window partly off the screen", {-300, 900, 400, 500}, 720, 640, {0, 520, 720, 640}},
    {"taller than the free area: as tall as it", {400, 300, 800, 600}, 720, 1400, {440, 0, 720, 1160}},
    {"wider than the free area: as wide as it", {400, 300, 800, 600}, 2000, 640, {0, 280, 1600, 640}},
};

TEST(SopraDentroArea, CentredOverTheWindowBelowAndWhollyInTheFreeArea)
{
    for (const CasoSopra& c : Casi) {
        SCOPED_TRACE(c.caso);
        const Rettangolo r = SopraDentroArea(c.sotto, c.larghezza, c.altezza, Area);
        EXPECT_EQ(r, c.atteso);
        EXPECT_GE(r.x, Area.x);
        EXPECT_GE(r.y, Area.y);
        EXPECT_LE(r.x + r.larghezza, Area.x + Area.larghezza);
        EXPECT_LE(r.y + r.altezza, Area.y + Area.altezza);
    }
}

TEST(SopraDentroArea, AnAreaAwayFromTheOriginKeepsItsOffset)
{
    const Rettangolo area{1600, 30, 1280, 994};
    EXPECT_EQ(SopraDentroArea({1500, 0, 50, 50}, 720, 640, area), (Rettangolo{1600, 30, 720, 640}));
}

}  // namespace
