// The walls as vertex arrays: what a scene holds, faces without area left out, each outline
// segment once with the colour its repeated blending gives, and the node sphere.
#include "modelloprova.h"
#include "view3d/retemuri.h"
#include "view3d/sfera.h"
#include "view3d/strati.h"
#include "view3d/trattiallineati.h"

#include <cmath>
#include <set>
#include <string>
#include <vector>
#include <tuple>

namespace {

using namespace provavista;
using GestioneMuri::MuroDisegnato;
using GestioneMuri::ScenaMuri;
using GestioneMuri::TelaioMuro;

class ReteMuri : public ModelloVista {};

ScenaMuri UnMuro(TelaioMuro telaio, uint8_t alpha = 150)
{
    ScenaMuri scena;
    scena.alpha = alpha;
    scena.muri.push_back({telaio, 0x808080, std::nullopt});
    return scena;
}

TEST_F(ReteMuri, TheSceneFollowsSelectionToolModeAndResults)
{
    Nodo("1", 0, 0);
    Nodo("2", 400, 0);
    Piano(300, 0x808080).colore = 0x112233;
    Cpannello& p = Pannello(1, "1", "2", 30, 60);
    p.Col = 0x00FF00;
    const auto modello = GestioneMuri::DescriviScena(Quote(), Nodi(), true, false, globals::ModoStrumento{0});
    ASSERT_EQ(modello.muri.size(), 1u);
    EXPECT_EQ(modello.muri[0].colore, 0x112233);
    EXPECT_EQ(modello.alpha, 150);
    ASSERT_TRUE(modello.muri[0].striscia);
    EXPECT_EQ(*modello.muri[0].striscia, (TelaioMuro{0, 0, 400, 0, 0, -50, 60}));

    p.Sel = true;
    const auto scelto = GestioneMuri::DescriviScena(Quote(), Nodi(), true, false, globals::ModoStrumento{201});
    EXPECT_EQ(scelto.muri[0].colore, 255);
    EXPECT_EQ(scelto.alpha, 15);
    EXPECT_NE(scelto, modello);

    const auto risultati = GestioneMuri::DescriviScena(Quote(), Nodi(), true, true, globals::ModoStrumento{201});
    EXPECT_EQ(risultati.muri[0].colore, 0x00FF00);
    EXPECT_EQ(risultati.alpha, 255);
    EXPECT_FALSE(risultati.muri[0].striscia);
}

TEST_F(ReteMuri, FacesWithoutAreaAreLeftOut)
{
    // Without an opening blocks A, B and C have no length: A keeps its two end faces, D all six.
    const auto pieno = GestioneMuri::Tessella(UnMuro({0, 0, 400, 0, 0, 300, 30}));
    EXPECT_EQ(pieno.facce.size(), 8u * 4);
    // With an opening every one of the twenty quads has an area.
    const auto forato = GestioneMuri::Tessella(UnMuro({0, 0, 400, 0, 0, 300, 30, 100, 80, 120, 140}));
    EXPECT_EQ(forato.facce.size(), 20u * 4);
    // Wire frame: no thickness, only the faces across the wall are left, as planes.
    const auto filo = GestioneMuri::Tessella(UnMuro({0, 0, 400, 0, 0, 300, 0}));
    for (const auto& v : filo.facce)
        EXPECT_FLOAT_EQ(v.y, 0.0f);
}

TEST_F(ReteMuri, EachOutlineSegmentOnceWithTheAlphaOfItsRepeats)
{
    const auto reti = GestioneMuri::Tessella(UnMuro({0, 0, 400, 0, 0, 300, 30}));
    // A plain wall is a box: twelve edges.
    ASSERT_EQ(reti.contorni.size(), 12u * 2);
    std::set<std::tuple<float, float, float, float, float, float>> visti;
    for (std::size_t i = 0; i < reti.contorni.size(); i += 2) {
        const auto& a = reti.contorni[i];
        const auto& b = reti.contorni[i + 1];
        EXPECT_TRUE(visti.insert({a.x, a.y, a.z, b.x, b.y, b.z}).second);
        // The red blocks without length lie on the end at I: only there does red show.
        if (a.x != 0 || b.x != 0) {
            EXPECT_EQ(a.r, 0);
        }
        EXPECT_EQ(a.g, 0);
        EXPECT_EQ(a.b, 0);
        // Every edge is drawn at least twice by the quads (two faces meet on it).
        EXPECT_GE(a.a, 212) << a.x << " " << a.y << " " << a.z;
    }
    // The long bottom edge along y = -15 belongs to the bottom and one side of D: two blends
    // of alpha 150 cover as one of 255 (1 - (105/255)^2) = 212.
    bool trovato = false;
    for (std::size_t i = 0; i < reti.contorni.size(); i += 2) {
        const auto& a = reti.contorni[i];
        const auto& b = reti.contorni[i + 1];
        if (a.z == 0 && b.z == 0 && std::abs(a.y + 15) < 1e-3 && std::abs(b.y + 15) < 1e-3) {
            trovato = true;
            EXPECT_EQ(a.a, 212);
        }
    }
    EXPECT_TRUE(trovato);
}

TEST_F(ReteMuri, TheRedBlocksKeepTheirRedOutlines)
{
    const auto reti = GestioneMuri::Tessella(UnMuro({0, 0, 400, 0, 0, 300, 30, 100, 80, 120, 140}));
    bool rosso = false;
    for (const auto& v : reti.contorni)
        if (v.z == 80 && v.x >= 100 && v.x <= 220)
            rosso = rosso || (v.r > 200 && v.g == 0 && v.b == 0);
    EXPECT_TRUE(rosso);
}

TEST(StratiColore, LayersFoldIntoOneBlend)
{
    GestioneMuri::StratiColore uno;
    uno.Sopra({10, 20, 30, 150});
    EXPECT_EQ(uno.Colore(), (cadgl::ColoreRGBA{10, 20, 30, 150}));

    GestioneMuri::StratiColore nessuno;
    EXPECT_EQ(nessuno.Colore().a, 0);

    // Red then opaque black: black wins whatever lies below.
    GestioneMuri::StratiColore coperto;
    coperto.Sopra({255, 0, 0, 150});
    coperto.Sopra({0, 0, 0, 255});
    EXPECT_EQ(coperto.Colore(), (cadgl::ColoreRGBA{0, 0, 0, 255}));

    // Black then red at half: over white, (255, 0, 0) * 0.5 + ((255, 255, 255) * 0.5) * 0.5.
    GestioneMuri::StratiColore misto;
    misto.Sopra({0, 0, 0, 128});
    misto.Sopra({255, 0, 0, 128});
    const auto c = misto.Colore();
    const double a = c.a / 255.0;
    EXPECT_NEAR(c.r * a + 255 * (1 - a), 255 * 0.502 + 255 * 0.498 * 0.498, 2.0);
    EXPECT_NEAR(c.g * a + 255 * (1 - a), 255 * 0.498 * 0.498, 2.0);
}

// Segments as (x1, y1, z1) to (x2, y2, z2) in one colour each.
struct Segmento {
    float a[3], b[3];
    uint8_t rosso = 0, alpha = 212;
};

std::vector<GestioneMuri::VerticeLinea> Vertici(const std::vector<Segmento>& segmenti)
{
    std::vector<GestioneMuri::VerticeLinea> v;
    for (const Segmento& s : segmenti) {
        v.push_back({s.a[0], s.a[1], s.a[2], s.rosso, 0, 0, s.alpha});
        v.push_back({s.b[0], s.b[1], s.b[2], s.rosso, 0, 0, s.alpha});
    }
    return v;
}

struct CasoUnione {
    std::string nome;
    std::vector<Segmento> segmenti;
    std::vector<Segmento> attesi;
};

TEST(TrattiAllineati, SegmentsThatContinueEachOtherInOneColourBecomeOne)
{
    const std::vector<CasoUnione> casi = {
        {"two along x", {{{0, 0, 0}, {400, 0, 0}}, {{400, 0, 0}, {800, 0, 0}}}, {{{0, 0, 0}, {800, 0, 0}}}},
        {"three along z, out of order",
         {{{5, 7, 300}, {5, 7, 600}}, {{5, 7, 0}, {5, 7, 300}}, {{5, 7, 600}, {5, 7, 900}}},
         {{{5, 7, 0}, {5, 7, 900}}}},
        {"along y", {{{3, 0, 9}, {3, 500, 9}}, {{3, 500, 9}, {3, 1000, 9}}}, {{{3, 0, 9}, {3, 1000, 9}}}},
        {"another colour", {{{0, 0, 0}, {400, 0, 0}}, {{400, 0, 0}, {800, 0, 0}, 255}},
         {{{0, 0, 0}, {400, 0, 0}}, {{400, 0, 0}, {800, 0, 0}, 255}}},
        {"another alpha", {{{0, 0, 0}, {400, 0, 0}}, {{400, 0, 0}, {800, 0, 0}, 0, 150}},
         {{{0, 0, 0}, {400, 0, 0}}, {{400, 0, 0}, {800, 0, 0}, 0, 150}}},
        {"a gap", {{{0, 0, 0}, {400, 0, 0}}, {{401, 0, 0}, {800, 0, 0}}},
         {{{0, 0, 0}, {400, 0, 0}}, {{401, 0, 0}, {800, 0, 0}}}},
        {"overlapping", {{{0, 0, 0}, {400, 0, 0}}, {{100, 0, 0}, {240, 0, 0}}},
         {{{0, 0, 0}, {400, 0, 0}}, {{100, 0, 0}, {240, 0, 0}}}},
        {"parallel lines", {{{0, 0, 0}, {400, 0, 0}}, {{400, 30, 0}, {800, 30, 0}}},
         {{{0, 0, 0}, {400, 0, 0}}, {{400, 30, 0}, {800, 30, 0}}}},
        {"slanting", {{{0, 0, 0}, {300, 400, 0}}, {{300, 400, 0}, {600, 800, 0}}},
         {{{0, 0, 0}, {300, 400, 0}}, {{300, 400, 0}, {600, 800, 0}}}},
        {"the joined line in the place of its first piece",
         {{{0, 0, 300}, {0, 0, 600}, 255}, {{0, 0, 0}, {30, 0, 0}}, {{0, 0, 0}, {0, 0, 300}, 255}},
         {{{0, 0, 0}, {0, 0, 600}, 255}, {{0, 0, 0}, {30, 0, 0}}}},
    };
    for (const CasoUnione& caso : casi) {
        const auto visti = GestioneMuri::UnisciAllineati(Vertici(caso.segmenti));
        const auto attesi = Vertici(caso.attesi);
        ASSERT_EQ(visti.size(), attesi.size()) << caso.nome;
        for (std::size_t i = 0; i < visti.size(); ++i) {
            const auto& v = visti[i];
            const auto& a = attesi[i];
            EXPECT_TRUE(v.x == a.x && v.y == a.y && v.z == a.z && v.r == a.r && v.a == a.a)
                << caso.nome << ", vertex " << i << ": " << v.x << " " << v.y << " " << v.z;
        }
    }
}

TEST_F(ReteMuri, TheOutlinesOfARowOfWallsRunThroughIt)
{
    ScenaMuri fila;
    for (float x = 0; x < 1200; x += 400)
        fila.muri.push_back({{x, 0, x + 400, 0, 0, 300, 30}, 0x808080, std::nullopt});
    const auto reti = GestioneMuri::Tessella(fila);
    // Four edges along the whole row, and the four edges of the end faces at each of the four
    // places where a wall ends (the ends that meet are one).
    EXPECT_EQ(reti.contorni.size(), (4u + 4u * 4u) * 2u);
    bool lungo = false;
    for (std::size_t i = 0; i < reti.contorni.size(); i += 2)
        lungo = lungo || (reti.contorni[i].x == 0 && reti.contorni[i + 1].x == 1200);
    EXPECT_TRUE(lungo);
}

TEST(Sfera, FiveByFiveAsGluDrawsIt)
{
    const float r = 40.2f;
    const auto v = cadgl::TriangoliSfera(r, 5, 5);
    // Two caps of five triangles, three stacks of five quads split in two.
    EXPECT_EQ(v.size(), (5u + 5u + 3u * 5u * 2u) * 3u);
    for (const auto& p : v) {
        EXPECT_NEAR(std::sqrt(p.x * p.x + p.y * p.y + p.z * p.z), r, 1e-3);
        EXPECT_NEAR(std::sqrt(p.nx * p.nx + p.ny * p.ny + p.nz * p.nz), 1.0, 1e-5);
        EXPECT_GT(p.x * p.nx + p.y * p.ny + p.z * p.nz, 0);  // normals point out
    }
    EXPECT_TRUE(cadgl::TriangoliSfera(r, 2, 5).empty());
}

TEST(Sfera, EveryNodeSphereStandsAtItsCentreInItsColour)
{
    const auto una = cadgl::TriangoliSfera(10, 5, 5);
    const std::vector<cadgl::SferaNodo> sfere = {{{100, 200, 300}, {0, 100, 0, 255}}, {{-50, 0, 0}, {255, 0, 0, 255}}};
    const auto v = cadgl::TriangoliSfere(sfere, 10, 5, 5);
    ASSERT_EQ(v.size(), 2 * una.size());
    for (std::size_t i = 0; i < v.size(); ++i) {
        const auto& s = sfere[i / una.size()];
        const auto& p = una[i % una.size()];
        EXPECT_FLOAT_EQ(v[i].x, s.centro.x + p.x);
        EXPECT_FLOAT_EQ(v[i].y, s.centro.y + p.y);
        EXPECT_FLOAT_EQ(v[i].z, s.centro.z + p.z);
        EXPECT_FLOAT_EQ(v[i].nz, p.nz);
        EXPECT_EQ(v[i].g, s.colore.g);
        EXPECT_EQ(v[i].r, s.colore.r);
    }
    EXPECT_TRUE(cadgl::TriangoliSfere({}, 10, 5, 5).empty());
}

}  // namespace
