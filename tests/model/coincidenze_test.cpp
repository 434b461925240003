/*
 * Exercises the searches that tell whether a new node or wall panel would repeat one already in
 * the building. The tests climb from points to spans and then to the panels of a storey, each
 * level relying on the tolerance checked below it. Nodes and storeys are put into the global
 * lists, which the searches read by key, while the span comparisons take bare plan coordinates.
 * Searches answer with a position counted from 1, or 0 when nothing matches. The global lists must
 * be freshly set up before a test fills them, because the expected keys and positions count from
 * an empty model.
 */
#include "model/coincidenze.h"
#include "model/modelerror.h"
#include "model/nodi.h"
#include "model/quote.h"

#include "freshmodel.h"
#include "nomicasi.h"

#include <utility>
#include <vector>

namespace {

// A point to look for, and whether it must be taken for the node standing at the origin.
struct Punto {
    float x, y, z;
    bool coincide;
    const char* nome = "";
};

class NodoCoincidente : public FreshModel, public testing::WithParamInterface<Punto> {
protected:
    void SetUp() override
    {
        // The base gives the test its fresh lists, so it has to run before the distance and nodes
        // are set.
        FreshModel::SetUp();
        globals::DistanzaMinimaNodi = 10;
        // A distant node takes position 1, so that finding the one at the origin must answer 2 and
        // cannot be mistaken for a default first position.
        globals::NodiEdificio->Add(500, 500, 0, true, false, "", 0);
        globals::NodiEdificio->Add(0, 0, 0, true, false, "", 0);
    }
};

TEST_P(NodoCoincidente, OpenCubeOfHalfWidthD)
{
    const Punto& p = GetParam();
    // Each coordinate is compared on its own and must differ by less than 10.
    EXPECT_EQ(cad::CercaNodoCoincidente(p.x, p.y, p.z), p.coincide ? 2 : 0)
        << p.x << ", " << p.y << ", " << p.z;
}

// The corner point (9.9, 9.9, 9.9) is about 17.1 from the origin, so a test on the straight
// distance would leave it out. A difference of exactly 10 on one axis is already outside.
INSTANTIATE_TEST_SUITE_P(DieciCentimetri, NodoCoincidente,
                         testing::Values(Punto{9.9f, 0, 0, true, "InsideAlongX"},
                                         Punto{-9.9f, 0, 0, true, "InsideAlongMinusX"},
                                         Punto{5, 9, -9, true, "InsideOffAxis"},
                                         Punto{10, 0, 0, false, "OnTheFaceX"},
                                         Punto{-10, 0, 0, false, "OnTheFaceMinusX"},
                                         Punto{0, 0, 10, false, "OnTheFaceZ"},
                                         Punto{9.9f, 9.9f, 9.9f, true, "InsideNearTheCorner"},
                                         Punto{0, 10, 0, false, "OnTheFaceY"}),
                         PerNome());

TEST_F(FreshModel, WithDistanceZeroNoNodeEverCoincides)
{
    // The comparison is strict, so even a point exactly on the node fails: 0 is not less than 0. A
    // zero distance therefore switches the search off.
    globals::DistanzaMinimaNodi = 0;
    globals::NodiEdificio->Add(0, 0, 0, true, false, "", 0);
    EXPECT_EQ(cad::CercaNodoCoincidente(0, 0, 0), 0);
}

TEST_F(FreshModel, TheEarlierOfTwoCoincidingNodesIsFound)
{
    globals::DistanzaMinimaNodi = 10;
    // Both nodes lie 3 from the point, so only their order in the list decides.
    globals::NodiEdificio->Add(3, 0, 0, true, false, "", 0);
    globals::NodiEdificio->Add(-3, 0, 0, true, false, "", 0);
    EXPECT_EQ(cad::CercaNodoCoincidente(0, 0, 0), 1);
    globals::NodiEdificio->Remove(1);
    EXPECT_EQ(cad::CercaNodoCoincidente(0, 0, 0), 1);  // a position, not the key "2"
}

TEST_F(FreshModel, APanelIsFoundInEitherDirectionOnItsOwnStoreyOnly)
{
    auto& quote = *globals::QuoteEdificio;
    quote.Add(300, "SI", true, 0, "20", 20, 0);
    quote.Add(600, "SI", true, 0, "20", 20, 0);
    // The panels go on the second storey alone, which lets the same pair of nodes be asked for on
    // the first and not be found.
    auto& muri = *quote.Item(2)->Muro;
    muri.Add("1", "2", 30, "", false, 0, 0, 0, 0, false, true, 0, 0, 0, 0, 0, 0);
    muri.Add("4", "7", 30, "", false, 0, 0, 0, 0, false, true, 0, 0, 0, 0, 0, 0);
    // No nodes exist in this test, so the match rests on the keys alone. They are compared as
    // text, hence "04" is not "4". A storey that does not exist throws instead of answering 0.
    EXPECT_EQ(cad::CercaPannelloCoincidente(2, "7", "4"), 2);
    EXPECT_EQ(cad::CercaPannelloCoincidente(2, "4", "7"), 2);
    EXPECT_EQ(cad::CercaPannelloCoincidente(1, "4", "7"), 0);
    EXPECT_EQ(cad::CercaPannelloCoincidente(2, "04", "7"), 0);
    EXPECT_THROW(cad::CercaPannelloCoincidente(3, "4", "7"), ModelError);
}

// Nodes 3 and 4 stand where 1 and 2 stand, under other keys; node 5 half a centimetre off 2.
TEST_F(FreshModel, APanelBetweenOtherNodesAtTheSamePlacesIsFound)
{
    auto& nodi = *globals::NodiEdificio;
    nodi.Add(0, 0, 0, true, false, "", 0);
    nodi.Add(400, 0, 0, true, false, "", 0);
    nodi.Add(0, 0, 0, true, false, "", 0);
    // This node is 300 higher than node 2 and still counts as the same place, because panels are
    // compared in plan.
    nodi.Add(400, 0, 300, true, false, "", 0);
    nodi.Add(400, 0.5f, 0, true, false, "", 0);
    auto& quote = *globals::QuoteEdificio;
    quote.Add(300, "SI", true, 0, "20", 20, 0);
    quote.Add(600, "SI", true, 0, "20", 20, 0);
    quote.Item(2)->Muro->Add("4", "5", 30, "", false, 0, 0, 0, 0, false, true, 0, 0, 0, 0, 0, 0);
    quote.Item(2)->Muro->Add("1", "2", 30, "", false, 0, 0, 0, 0, false, true, 0, 0, 0, 0, 0, 0);
    // Keys 3 and 2 lead to (0, 0) and (400, 0), the ends of the panel keyed 1-2, which stands
    // second. The first panel joins two points half a centimetre apart and must not match.
    EXPECT_EQ(cad::CercaPannelloCoincidente(2, "3", "2"), 2);
    EXPECT_EQ(cad::CercaPannelloCoincidente(2, "2", "3"), 2);
    EXPECT_EQ(cad::CercaPannelloCoincidente(2, "4", "3"), 2);
    // Node 5 is exactly half a centimetre from node 2, which already makes it another place. The
    // unknown node 9 further down gives 0 and no exception.
    EXPECT_EQ(cad::CercaPannelloCoincidente(2, "3", "5"), 0);
    EXPECT_EQ(cad::CercaPannelloCoincidente(1, "4", "3"), 0);
    EXPECT_EQ(cad::CercaPannelloCoincidente(2, "3", "9"), 0);
}

TEST_F(FreshModel, ASpanIsItsTwoPlacesInPlanTheLesserFirst)
{
    auto& nodi = *globals::NodiEdificio;
    // The heights differ on purpose: a span keeps only x and y.
    nodi.Add(400, -20, 300, true, false, "", 0);
    nodi.Add(0, 10, 0, true, false, "", 0);
    nodi.Add(-0.0f, 10, 600, true, false, "", 0);
    // The lesser end is decided by x first: 0 comes before 400 although its y, 10, is the larger.
    // This fixed order is what makes spans comparable whichever end was drawn first.
    const cad::TrattoInPianta tratto{{0, 10}, {400, -20}};
    EXPECT_EQ(cad::Tratto("1", "2"), tratto);
    EXPECT_EQ(cad::Tratto("2", "1"), tratto);
    // Node 3 has a negative zero for x. It compares equal to zero, so the span is still the same
    // one.
    EXPECT_EQ(cad::Tratto("3", "1"), tratto);
    // Two nodes at one place still give a span, with equal ends. Only a node that does not exist
    // gives no value.
    const auto stessoPunto = cad::Tratto("2", "3");
    ASSERT_TRUE(stessoPunto);
    EXPECT_EQ(stessoPunto->first, stessoPunto->second);
    EXPECT_EQ(cad::Tratto("1", "9"), std::nullopt);
}

// Two points in plan and whether they count as one place.
struct CasoPunti {
    const char* nome;
    cad::PuntoInPianta a, b;
    bool stesso;
};

// GoogleTest calls this to show a parameter in its output; without it the case would appear as raw
// bytes.
void PrintTo(const CasoPunti& caso, std::ostream* os) { *os << caso.nome; }

class StessoPunto : public testing::TestWithParam<CasoPunti> {};

TEST_P(StessoPunto, EndsCloserThanHalfACentimetreAreOnePlace)
{
    const CasoPunti& caso = GetParam();
    EXPECT_EQ(cad::StessoPunto(caso.a, caso.b), caso.stesso);
    // The answer must not depend on which point is given first.
    EXPECT_EQ(cad::StessoPunto(caso.b, caso.a), caso.stesso);
}

INSTANTIATE_TEST_SUITE_P(
    Pianta, StessoPunto,
    testing::Values(CasoPunti{"TheTurnedNode", {-1.640827E-07f, 800}, {0, 800}, true},
                    CasoPunti{"OneBillionthApart", {1e-9f, 800}, {0, 800}, true},
                    CasoPunti{"OneHundredthApart", {0.01f, 800}, {0, 800}, true},
                    CasoPunti{"ZeroPoint49Apart", {0.49f, 800}, {0, 800}, true},
                    CasoPunti{"HalfACentimetreApart", {0.5f, 800}, {0, 800}, false},
                    CasoPunti{"ZeroPoint49AlongTheDiagonal", {0.3f, 0.39f}, {0, 0}, true},
                    CasoPunti{"HalfACentimetreAlongTheDiagonal", {0.3f, 0.4f}, {0, 0}, false},
                    CasoPunti{"FarApartAtTheLimitOfTheNodeWindows", {1e9f, 0}, {-1e9f, 0}, false}),
    PerNome());

// Two spans, each given from its first end to its second, and what they are to each other; the
// answer holds in either order of the spans and of their ends. The sample house's plan: nodes 1
// (0, 0), 2 (500, 0), 3 (1000, 0), 5 (500, 800), 6 (0, 800).
struct CasoTratti {
    const char* nome;
    cad::TrattoInPianta a, b;
    cad::Coincidenza atteso;
};

void PrintTo(const CasoTratti& caso, std::ostream* os) { *os << caso.nome; }

class DueTratti : public testing::TestWithParam<CasoTratti> {};

// Swaps the ends without changing the wall, to ask the same question of a span drawn the other
// way.
cad::TrattoInPianta AlContrario(const cad::TrattoInPianta& t) { return {t.second, t.first}; }

TEST_P(DueTratti, OneWallDrawnTwiceOrTwoWalls)
{
    const CasoTratti& caso = GetParam();
    // Two directions for each span and two orders of the pair make eight comparisons per case, all
    // with the same answer.
    for (const auto& a : {caso.a, AlContrario(caso.a)})
        for (const auto& b : {caso.b, AlContrario(caso.b)}) {
            EXPECT_EQ(cad::Confronta(a, b), caso.atteso);
            EXPECT_EQ(cad::Confronta(b, a), caso.atteso);
        }
}

using cad::Coincidenza;
// The digits name the nodes at the two ends, from node 6 to node 1 and from node 1 to node 2. Most
// cases set a second span against one of these.
constexpr cad::TrattoInPianta Muro61{{0, 800}, {0, 0}};
constexpr cad::TrattoInPianta Muro12{{0, 0}, {500, 0}};

INSTANTIATE_TEST_SUITE_P(
    Pianta, DueTratti,
    testing::Values(
        CasoTratti{"TheSampleWallContinuedOnItsLine", Muro12, {{500, 0}, {1000, 0}}, Coincidenza::Nessuna},
        CasoTratti{"TheSampleTJointAtANode", Muro12, {{500, 0}, {500, 800}}, Coincidenza::Nessuna},
        CasoTratti{"TheSampleCorner", Muro12, Muro61, Coincidenza::Nessuna},
        CasoTratti{"TheSameTwoPlaces", Muro61, {{0, 0}, {0, 800}}, Coincidenza::StessiPunti},
        CasoTratti{"TheTurnedNode", Muro61, {{-1.640827E-07f, 800}, {0, 0}}, Coincidenza::StessiPunti},
        CasoTratti{"AnEndOneHundredthOff", Muro61, {{0.01f, 800}, {0, 0}}, Coincidenza::StessiPunti},
        CasoTratti{"AnEndZeroPoint49Off", Muro61, {{0.49f, 800}, {0, 0}}, Coincidenza::StessiPunti},
        CasoTratti{"BothEndsZeroPoint49Off", Muro61, {{-0.3f, 799.61f}, {0.3f, 0.39f}}, Coincidenza::StessiPunti},
        CasoTratti{"TheSplitWallsFirstHalf", Muro61, {{0, 800}, {0, 400}}, Coincidenza::Sovrapposti},
        CasoTratti{"TheSplitWallsSecondHalf", Muro61, {{0, 400}, {0, 0}}, Coincidenza::Sovrapposti},
        CasoTratti{"AShortPanelOnALongOne", Muro12, {{0, 0}, {250, 0}}, Coincidenza::Sovrapposti},
        CasoTratti{"AShortPanelInsideALongOne", Muro12, {{100, 0}, {300, 0}}, Coincidenza::Sovrapposti},
        CasoTratti{"OverlappingInPart", {{0, 0}, {600, 0}}, {{400, 0}, {1000, 0}}, Coincidenza::Sovrapposti},
        CasoTratti{"OverlappingByOneCentimetre", {{0, 0}, {501, 0}}, {{500, 0}, {1000, 0}}, Coincidenza::Sovrapposti},
        CasoTratti{"OverlappingByHalfACentimetre", {{0, 0}, {500.5f, 0}}, {{500, 0}, {1000, 0}}, Coincidenza::Nessuna},
        CasoTratti{"AGapOfHalfACentimetre", {{0, 0}, {499.5f, 0}}, {{500, 0}, {1000, 0}}, Coincidenza::Nessuna},
        CasoTratti{"TwoPanelsOfOneLineWithAGap", Muro12, {{600, 0}, {1000, 0}}, Coincidenza::Nessuna},
        CasoTratti{"AlongTheLineZeroPoint49Off", Muro61, {{0.49f, 100}, {0.49f, 300}}, Coincidenza::Sovrapposti},
        CasoTratti{"AlongTheLineHalfACentimetreOff", Muro61, {{0.5f, 100}, {0.5f, 300}}, Coincidenza::Nessuna},
        CasoTratti{"ATJointInsideASpan", Muro61, {{0, 400}, {-300, 400}}, Coincidenza::Nessuna},
        CasoTratti{"AnEndInsideASpanWithoutTouchingIt", Muro61, {{-1, 400}, {-300, 400}}, Coincidenza::Nessuna},
        CasoTratti{"AnAskewWallTwoCentimetresOff", Muro61, {{2, 800}, {0, 0}}, Coincidenza::Nessuna},
        CasoTratti{"ACrossing", Muro61, {{-100, 400}, {100, 400}}, Coincidenza::Nessuna},
        CasoTratti{"APanelShorterThanHalfACentimetreOnALongOne", Muro61, {{0, 100}, {0, 100.4f}},
                   Coincidenza::Nessuna}),
    PerNome());

using Coppia = std::pair<std::string, std::string>;

// The sample's storey 1 in plan, its panels keyed 1 to 7; the nodes a test adds take 7 on.
class SulPiano : public FreshModel {
protected:
    void SetUp() override
    {
        FreshModel::SetUp();
        // The nodes receive the keys 1 to 6 in this order, and the pairs of the panels below refer
        // to them. Reordering the points would change the whole plan.
        for (const auto& [x, y] : std::vector<std::pair<float, float>>{
                 {0, 0}, {500, 0}, {1000, 0}, {1000, 800}, {500, 800}, {0, 800}})
            globals::NodiEdificio->Add(x, y, 0, true, false, "", 0);
        globals::QuoteEdificio->Add(300, "SI", true, 0, "20", 20, 0);
        // Panel 6 runs from node 6 to node 1 along x = 0, and panel 7 is the inner wall from node
        // 2 to node 5. The expected positions in the tests follow this order.
        for (const auto& [ini, fin] :
             std::vector<Coppia>{{"1", "2"}, {"2", "3"}, {"3", "4"}, {"4", "5"}, {"5", "6"}, {"6", "1"}, {"2", "5"}})
            globals::QuoteEdificio->Item(1)->Muro->Add(ini, fin, 30, "", false, 0, 0, 0, 0, false, true, 0, 0, 0, 0,
                                                        0, 0);
    }
    static std::string Nodo(float x, float y)
    {
        // The empty string makes Add generate the key and write it back, so tests can use a new
        // node without knowing its number.
        std::string chiave;
        globals::NodiEdificio->Add(x, y, 0, true, false, "", 0, chiave);
        return chiave;
    }
};

TEST_F(SulPiano, NodesAtOnePlaceWithinHalfACentimetre)
{
    // Node 6 stands at (0, 800). One new node is 0.49 from it and the other exactly 0.5, on either
    // side of the limit.
    const std::string vicino = Nodo(0.49f, 800);
    const std::string lontano = Nodo(0, 800.5f);
    EXPECT_TRUE(cad::NelloStessoPunto("6", vicino));
    EXPECT_TRUE(cad::NelloStessoPunto("6", "6"));
    EXPECT_FALSE(cad::NelloStessoPunto("6", lontano));
    // A key without a node is at no place, so the answer is false and nothing is thrown.
    EXPECT_FALSE(cad::NelloStessoPunto("6", "99"));
}

TEST_F(SulPiano, APanelAtPlacesWithinHalfACentimetreIsCoincident)
{
    const std::string sette = Nodo(0.01f, 800);
    // The new node is 0.01 from node 6, so a panel from it to node 1 repeats panel 6 although the
    // keys differ.
    EXPECT_EQ(cad::CercaPannelloCoincidente(1, sette, "1"), 6);
    EXPECT_EQ(cad::CercaPannelloCoincidente(1, "1", sette), 6);
    // The refusal comes as the text for the user, and a coincident panel has its own wording,
    // apart from that of a partial overlap.
    EXPECT_EQ(cad::RifiutoNuovoPannello(1, sette, "1"), "Pannello coincidente!");
}

TEST_F(SulPiano, APanelAlongOneOfTheStoreyIsNamedWithTheOneItWouldOverlap)
{
    // Halfway along panel 6, so each half has only one end in common with it. The search for
    // coincident panels finds nothing, and the one for overlaps has to catch them.
    const std::string meta = Nodo(0, 400);
    const std::string corto = Nodo(250, 0);
    EXPECT_EQ(cad::CercaPannelloCoincidente(1, "6", meta), 0);
    EXPECT_EQ(cad::CercaPannelloSovrapposto(1, "6", meta), 6);
    EXPECT_EQ(cad::CercaPannelloSovrapposto(1, meta, "1"), 6);
    EXPECT_EQ(cad::CercaPannelloSovrapposto(1, "1", corto), 1);
    // From node 1 to node 3 the span covers panels 1 and 2 together; the first in the list is the
    // one reported.
    EXPECT_EQ(cad::CercaPannelloSovrapposto(1, "1", "3"), 1);
    // The message gives the panel's position and its end nodes, which is what the user needs to
    // find and delete it.
    EXPECT_EQ(cad::RifiutoNuovoPannello(1, "6", meta),
              "Il pannello si sovrappone per un tratto al pannello 6 (nodi 6 e 1) della stessa quota. Per dividere o "
              "sostituire quel pannello eliminarlo prima.");
}

TEST_F(SulPiano, PanelsMeetingAtAPointMayBeAdded)
{
    const std::string fuori = Nodo(-300, 800);
    // Exactly half a centimetre beyond node 6 on the line of panel 6: a panel starting here
    // continues that line without sharing any of it.
    const std::string oltre = Nodo(0, 800.5f);
    const std::string lontano = Nodo(0, 1100);
    // The pairs are two diagonals between corners, a continuation of panel 5 past node 6, and the
    // one starting just beyond panel 6. They touch others at a point at most, so no refusal text
    // comes back.
    for (const auto& [ini, fin] : std::vector<Coppia>{{"1", "5"}, {"6", fuori}, {oltre, lontano}, {"3", "5"}}) {
        EXPECT_EQ(cad::CercaPannelloSovrapposto(1, ini, fin), 0) << ini << "-" << fin;
        EXPECT_EQ(cad::RifiutoNuovoPannello(1, ini, fin), std::nullopt) << ini << "-" << fin;
    }
    // With an unknown node there is no span to compare, and the answer is 0 as when nothing
    // overlaps.
    EXPECT_EQ(cad::CercaPannelloSovrapposto(1, "6", "99"), 0);
}

}  // namespace
