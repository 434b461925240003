// The quads of one wall: blocks around the opening, colours, normals, placement in plan.
#include "view3d/geometriamuro.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace {

using GestioneMuri::Punto3;
using GestioneMuri::QuadMuro;
using GestioneMuri::TelaioMuro;

struct Scatola {
    float min[3] = {1e30f, 1e30f, 1e30f};
    float max[3] = {-1e30f, -1e30f, -1e30f};
    void Aggiungi(const Punto3& p)
    {
        const float c[3] = {p.x, p.y, p.z};
        for (int k = 0; k < 3; ++k) {
            min[k] = std::min(min[k], c[k]);
            max[k] = std::max(max[k], c[k]);
        }
    }
    float Centro(int k) const { return (min[k] + max[k]) / 2; }
};

template <class Quads>
Scatola ScatolaDi(const Quads& quad, std::size_t da, std::size_t a)
{
    Scatola s;
    for (std::size_t i = da; i < a; ++i)
        for (const auto& v : quad[i].vertici)
            s.Aggiungi(v);
    return s;
}

void AttesaScatola(const Scatola& s, float x0, float x1, float y0, float y1, float z0, float z1)
{
    EXPECT_NEAR(s.min[0], x0, 1e-3);
    EXPECT_NEAR(s.max[0], x1, 1e-3);
    EXPECT_NEAR(s.min[1], y0, 1e-3);
    EXPECT_NEAR(s.max[1], y1, 1e-3);
    EXPECT_NEAR(s.min[2], z0, 1e-3);
    EXPECT_NEAR(s.max[2], z1, 1e-3);
}

// Blocks in quad order: A 0-5, B 6-9, C 10-13, D 14-19.
constexpr std::size_t InizioBlocco[] = {0, 6, 10, 14, 20};

// Wall from (0, 0) to (400, 0), level 0 to 300, 30 thick, opening at 100, sill 80, 120 x 140.
const TelaioMuro MuroConForo{0, 0, 400, 0, 0, 300, 30, 100, 80, 120, 140};

TEST(QuadMuroSolido, BlocksSpanTheWallAroundTheOpening)
{
    const auto quad = GestioneMuri::QuadMuroSolido(MuroConForo, 0x00332211, 150);
    AttesaScatola(ScatolaDi(quad, 0, 6), 0, 100, -15, 15, 0, 300);
    AttesaScatola(ScatolaDi(quad, 6, 10), 100, 220, -15, 15, 0, 80);
    AttesaScatola(ScatolaDi(quad, 10, 14), 100, 220, -15, 15, 220, 300);
    AttesaScatola(ScatolaDi(quad, 14, 20), 220, 400, -15, 15, 0, 300);
}

TEST(QuadMuroSolido, MasonryAroundTheOpeningIsRedAndTheRestTakesTheColour)
{
    const auto quad = GestioneMuri::QuadMuroSolido(MuroConForo, 0x00332211, 150);
    for (std::size_t i = 0; i < quad.size(); ++i) {
        SCOPED_TRACE(i);
        const bool rosso = i >= 6 && i < 14;
        EXPECT_EQ(quad[i].colore, rosso ? (cadgl::ColoreRGBA{255, 0, 0, 150}) : (cadgl::ColoreRGBA{0x11, 0x22, 0x33, 150}));
    }
}

TEST(QuadMuroSolido, NormalsAreUnitAndPointOutOfTheirBlock)
{
    // A wall along a 3-4-5 direction, so that the plan rotation is exercised.
    const TelaioMuro muro{50, 20, 350, 420, 300, 600, 40, 100, 80, 120, 140};
    const auto quad = GestioneMuri::QuadMuroSolido(muro, 0, 255);
    for (int b = 0; b < 4; ++b) {
        const Scatola blocco = ScatolaDi(quad, InizioBlocco[b], InizioBlocco[b + 1]);
        for (std::size_t i = InizioBlocco[b]; i < InizioBlocco[b + 1]; ++i) {
            SCOPED_TRACE(i);
            const Punto3& n = quad[i].normale;
            EXPECT_NEAR(std::sqrt(n.x * n.x + n.y * n.y + n.z * n.z), 1.0, 1e-6);
            Punto3 c;
            for (const auto& v : quad[i].vertici) {
                c.x += v.x / 4;
                c.y += v.y / 4;
                c.z += v.z / 4;
            }
            const double fuori = (c.x - blocco.Centro(0)) * n.x + (c.y - blocco.Centro(1)) * n.y +
                                 (c.z - blocco.Centro(2)) * n.z;
            EXPECT_GT(fuori, 1.0);
        }
    }
}

// Coordinates of a world point in the wall's frame: b along I'J', a across it to the right.
struct Locale {
    double a, b;
};
Locale InLocale(const TelaioMuro& m, const Punto3& p)
{
    const double L = std::hypot(m.xj - m.xi, m.yj - m.yi);
    const double ux = (m.xj - m.xi) / L, uy = (m.yj - m.yi) / L;
    const double dx = p.x - m.xi, dy = p.y - m.yi;
    return {dx * uy - dy * ux, dx * ux + dy * uy};
}

TEST(QuadMuroSolido, TheRightSideLiesHalfTheThicknessRightOfTheAxis)
{
    const TelaioMuro muro{50, 20, 350, 420, 300, 600, 40, 100, 80, 120, 140};
    const auto quad = GestioneMuri::QuadMuroSolido(muro, 0, 255);
    // Quad 2: side a = +h of block A; quad 17: end J of block D.
    for (const auto& v : quad[1].vertici)
        EXPECT_NEAR(InLocale(muro, v).a, 20, 1e-3);
    for (const auto& v : quad[16].vertici)
        EXPECT_NEAR(InLocale(muro, v).b, 500, 1e-3);
    // Right of I -> J on a wall heading up and right means down and right.
    EXPECT_GT(quad[1].normale.x, 0);
    EXPECT_LT(quad[1].normale.y, 0);
}

TEST(QuadMuroSolido, WithoutOpeningBlockDIsTheWholeWallAndTheOthersHaveNoLength)
{
    const TelaioMuro muro{0, 0, 0, 500, 0, 300, 30};
    const auto quad = GestioneMuri::QuadMuroSolido(muro, 0, 255);
    for (std::size_t i = 0; i < 14; ++i)
        for (const auto& v : quad[i].vertici)
            EXPECT_NEAR(InLocale(muro, v).b, 0, 1e-3);
    // A wall heading +Y: its right side is +X.
    AttesaScatola(ScatolaDi(quad, 14, 20), -15, 15, 0, 500, 0, 300);
    EXPECT_NEAR(quad[15].normale.x, 1, 1e-6);
}

TEST(QuadMuroSolido, NoThicknessCollapsesTheWallOntoItsMidPlane)
{
    TelaioMuro muro = MuroConForo;
    muro.spessore = 0;
    for (const auto& q : GestioneMuri::QuadMuroSolido(muro, 0, 255))
        for (const auto& v : q.vertici)
            EXPECT_NEAR(v.y, 0, 1e-4);
}

TEST(QuadMuroSolido, AnOpeningPastEndJIsDrawnAsGiven)
{
    TelaioMuro muro = MuroConForo;
    muro.bL = 350;  // opening 350..470 on a 400 wall: block D runs backwards
    const auto quad = GestioneMuri::QuadMuroSolido(muro, 0, 255);
    AttesaScatola(ScatolaDi(quad, 14, 20), 400, 470, -15, 15, 0, 300);
}

TEST(QuadMuroPiano, FourQuadsInTheMidPlaneAroundTheOpening)
{
    const auto quad = GestioneMuri::QuadMuroPiano(MuroConForo, 0x00332211, 255);
    AttesaScatola(ScatolaDi(quad, 0, 1), 0, 100, 0, 0, 0, 300);
    AttesaScatola(ScatolaDi(quad, 1, 2), 100, 220, 0, 0, 0, 80);
    AttesaScatola(ScatolaDi(quad, 2, 3), 100, 220, 0, 0, 220, 300);
    AttesaScatola(ScatolaDi(quad, 3, 4), 220, 400, 0, 0, 0, 300);
    for (const auto& q : quad) {
        // Local +a of a wall heading +X is world -Y.
        EXPECT_NEAR(q.normale.y, -1, 1e-6);
        EXPECT_EQ(q.colore, (cadgl::ColoreRGBA{0x11, 0x22, 0x33, 255}));
    }
}

}  // namespace
