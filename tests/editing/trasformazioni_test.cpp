/*
 * Drives the confirmations of move, copy, rotation and node generation with the texts a user would
 * type, and checks the nodes, message boxes and calculation state they leave. A Conferma carries
 * the outcome: chiudi is true when the form may close, and caselle.errata is the zero-based index
 * of the box whose text was refused. Impossible requests with readable texts, such as a zero
 * angle, instead show a message box and still close. Neither kind of refusal changes the nodes or
 * invalidates the calculation.
 */
#include "ambienteediting.h"
#include "editing/confermetrasformazioni.h"
#include "editing/operazioninodi.h"
#include "model/globals.h"
#include "model/quote.h"
#include "nomicasi.h"

namespace editing {
namespace {

using Trasformazioni = AmbienteEditing;

TEST_F(Trasformazioni, AMoveByNothingStillInvalidates)
{
    Nodo(100, 0, 0, true);
    Nodo(0, 0);
    globals::TipoOperazione = globals::ModoStrumento::DistanzaNodi;
    // Even a zero step counts as a completed move: it invalidates the calculation and puts the
    // tool back to Nessuno.
    EXPECT_TRUE(ConfermaSpostamento("0", "0").chiudi);
    EXPECT_FALSE(CalcoloValido());
    EXPECT_EQ(globals::TipoOperazione, globals::ModoStrumento::Nessuno);
    // Node 1 goes from 100 to 0 on X and stops half a unit from node 2. Moving so close neither
    // merges the nodes nor raises a message, and the moved node stays selected.
    EXPECT_TRUE(ConfermaSpostamento("-100", "0.5").chiudi);
    EXPECT_EQ(Nodi(), (std::vector<RigaNodo>{{"1", 0, 0.5f, 0}, {"2", 0, 0, 0}}));
    EXPECT_TRUE(globals::NodiEdificio->Item(1)->Sel);
    EXPECT_TRUE(Boxes().empty());
}

TEST_F(Trasformazioni, CopiesAtMultiplesOfTheStep)
{
    Nodo(100, 50, 50, true);
    // Copy k lands at 100 + k * 200, so at 300, 500 and 700. The last coordinate is not carried
    // over: 50 on the source, 0 on the copies. The source stays selected and the first copy is
    // not.
    const Conferma conferma = ConfermaCopia("3", "200", "0");
    EXPECT_TRUE(conferma.chiudi);
    EXPECT_EQ(Nodi(), (std::vector<RigaNodo>{{"1", 100, 50, 50}, {"2", 300, 50, 0}, {"3", 500, 50, 0}, {"4", 700, 50, 0}}));
    EXPECT_TRUE(globals::NodiEdificio->Item(1)->Sel);
    EXPECT_FALSE(globals::NodiEdificio->Item(2)->Sel);
    EXPECT_FALSE(CalcoloValido());
}

TEST_F(Trasformazioni, CopiesThatWouldCoincideAreSkipped)
{
    Nodo(0, 0, 0, true);
    Nodo(100, 0, 0, true);
    // Node 1 would give 100 and 200, node 2 would give 200 and 300. The place at 100 is already
    // taken by node 2 and 200 comes up twice, so only two nodes are added, numbered without gaps.
    ConfermaCopia("2", "100", "0");
    EXPECT_EQ(Nodi(), (std::vector<RigaNodo>{{"1", 0, 0, 0}, {"2", 100, 0, 0}, {"3", 200, 0, 0}, {"4", 300, 0, 0}}));
}

struct Passo {
    const char* dx;
    const char* dy;
    bool rifiutato;
    const char* nome = "";
};

class PassoCopia : public AmbienteEditing, public testing::WithParamInterface<Passo> {};

TEST_P(PassoCopia, AStepShorterThanTheDistanceOnBothAxesIsRefused)
{
    Nodo(0, 0, 0, true);
    EXPECT_TRUE(ConfermaCopia("1", GetParam().dx, GetParam().dy).chiudi);
    EXPECT_EQ(Nodi().size(), GetParam().rifiutato ? 1u : 2u);
    // An accepted copy invalidates the calculation and a refused one leaves it valid, so the
    // expected validity equals rifiutato.
    EXPECT_EQ(CalcoloValido(), GetParam().rifiutato);
    if (GetParam().rifiutato) {
        ASSERT_EQ(Boxes().size(), 1u);
        EXPECT_EQ(Boxes()[0].title, "Errore");
        EXPECT_EQ(Boxes()[0].icon, platform::Icon::Critical);
    }
}

// Each axis is compared with 10 on its own, by absolute value. The step 9, -9 is refused although
// it is about 12.7 long, while 10 on one axis is enough whatever the other holds.
INSTANTIATE_TEST_SUITE_P(DistanzaDieci, PassoCopia,
                         testing::Values(Passo{"5", "5", true, "ShortOnBothAxes"}, Passo{"9", "-9", true, "JustShortOnBothAxes"},
                                         Passo{"10", "0", false, "AtTheDistanceOnX"}, Passo{"0", "-10", false, "AtTheDistanceOnY"},
                                         Passo{"-10", "3", false, "AtTheDistanceBackwardsOnX"}),
                         PerNome());

TEST_F(Trasformazioni, TheNumberOfCopiesMustBeAWholeCountFromOne)
{
    Nodo(0, 0, 0, true);
    // The count is box 0 and the steps are boxes 1 and 2. An empty text is refused like a zero,
    // and 40000 does not fit a 16-bit integer.
    for (const char* copie : {"0", "-2", "", "40000"})
        EXPECT_EQ(ConfermaCopia(copie, "100", "0").caselle.errata, 0) << copie;
    EXPECT_EQ(ConfermaCopia("1", "100", "x").caselle.errata, 2);
    EXPECT_EQ(Nodi().size(), 1u);
    EXPECT_TRUE(CalcoloValido());
}

// A move or a copy step is refused in its box when a selected node, or the last copy, would
// lie beyond CoordinataMassima; the unselected node far away stops nothing.
TEST_F(Trasformazioni, AStepThatTakesANodeBeyondTheLimitIsRefused)
{
    Nodo(9e8f, -9e8f, 0, true);
    Nodo(-9e8f, 0);
    struct Caso {
        Conferma conferma;
        std::optional<int> errata;
    };
    // The calls run while the array is built, before the loop checks them. With the limit at 1e9,
    // the move by 2e8 would reach 1.1e9 on X, three copies at -7e8 would end at -1.2e9, and two at
    // -6e7 would end at -1.02e9 on Y. The index names the box of the offending axis, which is one
    // higher for a copy because its count comes first.
    const Caso casi[] = {
        {ConfermaSpostamento("2e8", "0"), 0},         {ConfermaSpostamento("0", "-1.5e8"), 1},
        {ConfermaSpostamento("1e50", "0"), 0},        {ConfermaCopia("3", "-7e8", "0"), 1},
        {ConfermaCopia("2", "100", "-6e7"), 2},       {ConfermaCopia("1", "-2e9", "0"), 1},
    };
    for (const Caso& caso : casi) {
        EXPECT_EQ(caso.conferma.caselle.errata, caso.errata);
        EXPECT_FALSE(caso.conferma.chiudi);
    }
    EXPECT_EQ(Nodi(), (std::vector<RigaNodo>{{"1", 9e8f, -9e8f, 0}, {"2", -9e8f, 0, 0}}));
    EXPECT_TRUE(CalcoloValido());
    // The second copy lands at 9e8 - 2 * 9e8 = -9e8 on X and -9e8 + 2 * 5e7 = -8e8 on Y, both
    // within the limit.
    EXPECT_TRUE(ConfermaCopia("2", "-9e8", "5e7").chiudi);
    EXPECT_EQ(Nodi().back(), (RigaNodo{"4", -9e8f, -8e8f, 0}));
    EXPECT_TRUE(ConfermaSpostamento("-1e8", "1e9").chiudi);
    EXPECT_EQ(Nodi().front(), (RigaNodo{"1", 8e8f, 1e8f, 0}));
}

// The step a move or the copies may take, decided on the coordinates they would give: a copy
// allowed at the limit lands on it.
TEST_F(Trasformazioni, AStepIsAllowedWhileTheFarthestCoordinateItGivesStaysWithinTheLimit)
{
    Nodo(9e8f, -5e8f, 0, true);
    Nodo(-9e8f, 0);
    struct Caso {
        // A pointer to member lets one table cover both axes.
        float Cnodo::*asse;
        double passo;
        int16_t volte;
        bool ammesso;
    };
    // The unselected node, which -1e9 would take beyond the limit, stops nothing; a step beyond
    // the limit is refused whatever the nodes.
    const Caso casi[] = {
        {&Cnodo::X, 1e8, 1, true},  {&Cnodo::X, 1.0001e8, 1, false}, {&Cnodo::X, 5e7, 2, true},
        {&Cnodo::X, 5e7, 3, false}, {&Cnodo::X, -1e9, 1, true},      {&Cnodo::X, -1e9, 2, false},
        {&Cnodo::Y, -5e8, 1, true}, {&Cnodo::Y, -5e8, 2, false},     {&Cnodo::Y, 1.0001e9, 1, false},
    };
    // From 9e8 on X, 5e7 twice gives exactly 1e9 and is allowed, while three times gives 1.05e9.
    // On Y, 1.0001e9 would only bring the node to about 5e8, yet it is refused because the step
    // itself exceeds the limit.
    for (const Caso& caso : casi)
        EXPECT_EQ(PassoAmmesso(caso.asse, caso.passo, caso.volte), caso.ammesso)
            << (caso.asse == &Cnodo::X ? "X " : "Y ") << caso.passo << " x" << caso.volte;
    // This calls the copy directly, without the confirmation: 9e8 + 2 * 5e7 is 1e9, so the last
    // copy sits on the limit.
    CopiaNodi(2, 5e7, 0);
    EXPECT_EQ(Nodi().back(), (RigaNodo{"4", 1e9f, -5e8f, 0}));
}

TEST_F(Trasformazioni, ARotationCentreOrADistanceBeyondTheLimitIsRefused)
{
    Nodo(0, 0, 0, true);
    Nodo(100, 0);
    // The centre is in boxes 2 and 3, after the count and the angle, and is refused both in place
    // and with copies.
    EXPECT_EQ(ConfermaRotazione(false, "", "90", "2e9", "0").caselle.errata, 2);
    EXPECT_EQ(ConfermaRotazione(true, "1", "90", "0", "-1.5e9").caselle.errata, 3);
    EXPECT_EQ(ConfermaNodoADistanza("1.1e9", "1", "2").caselle.errata, 0);
    EXPECT_EQ(Nodi(), (std::vector<RigaNodo>{{"1", 0, 0, 0}, {"2", 100, 0, 0}}));
    EXPECT_TRUE(CalcoloValido());
    EXPECT_TRUE(ConfermaNodoADistanza("1e9", "1", "2").chiudi);
    EXPECT_EQ(Nodi().back(), (RigaNodo{"3", 1e9f, 0, 0}));
}

TEST_F(Trasformazioni, RotatedCopiesSkipTheOneThatComesBackOnTheSource)
{
    Nodo(100, 0, 0, true);
    // Positive angles turn from X towards Y. The fourth copy, at 360 degrees, falls back on the
    // source and is skipped, leaving three new nodes.
    EXPECT_TRUE(ConfermaRotazione(true, "4", "90", "0", "0").chiudi);
    const auto nodi = Nodi();
    ASSERT_EQ(nodi.size(), 4u);
    const float attesi[][2] = {{0, 100}, {-100, 0}, {0, -100}};
    for (int i = 0; i < 3; ++i) {
        EXPECT_NEAR(nodi[i + 1].x, attesi[i][0], 1e-3) << i;
        EXPECT_NEAR(nodi[i + 1].y, attesi[i][1], 1e-3) << i;
    }
    // Unlike a plain copy, a rotation also deselects its source.
    EXPECT_FALSE(globals::NodiEdificio->Item(1)->Sel);
    EXPECT_FALSE(CalcoloValido());
}

TEST_F(Trasformazioni, RotationInPlaceLeavesANodeOnTheAxisAndClearsTheSelection)
{
    Nodo(100, 0, 0, true);
    Nodo(0, 0, 0, true);
    Piano();
    Pannello(1, "1", "2", true);
    // The count may be empty here, since the rotation makes no copies. Node 2 is on the centre and
    // must stay exactly where it was, so it is compared without a tolerance.
    EXPECT_TRUE(ConfermaRotazione(false, "", "90", "0", "0").chiudi);
    EXPECT_NEAR(Nodi()[0].x, 0, 1e-3);
    EXPECT_NEAR(Nodi()[0].y, 100, 1e-3);
    EXPECT_EQ(Nodi()[1], (RigaNodo{"2", 0, 0, 0}));
    EXPECT_FALSE(globals::QuoteEdificio->Item(1)->Muro->Item(1)->Sel);
}

TEST_F(Trasformazioni, AZeroAngleIsRefusedWithoutInvalidating)
{
    Nodo(100, 0, 0, true);
    // "-0" must count as zero too, and each attempt shows its own message.
    for (const char* angolo : {"0", "-0"})
        EXPECT_TRUE(ConfermaRotazione(false, "1", angolo, "0", "0").chiudi);
    ASSERT_EQ(Boxes().size(), 2u);
    EXPECT_EQ(Boxes()[0].text, "Rotazione impossibile per angolo=0 - Impossibile proseguire.");
    EXPECT_TRUE(CalcoloValido());
    EXPECT_EQ(ConfermaRotazione(false, "1", "30", "x", "0").caselle.errata, 2);
}

TEST_F(Trasformazioni, NodesBetweenTwoDivideTheSegment)
{
    Nodo(0, 0);
    Nodo(400, 0);
    // Three nodes make four equal parts of 400, so they fall at 100, 200 and 300.
    EXPECT_TRUE(ConfermaGeneraNodi("3", "1", "2").chiudi);
    EXPECT_EQ(Nodi(), (std::vector<RigaNodo>{{"1", 0, 0, 0}, {"2", 400, 0, 0}, {"3", 100, 0, 0}, {"4", 200, 0, 0},
                                         {"5", 300, 0, 0}}));
    // Too large a count is refused in its box, whereas a negative one closes the form and adds
    // nothing.
    EXPECT_EQ(ConfermaGeneraNodi("10001", "1", "2").caselle.errata, 0);
    EXPECT_TRUE(ConfermaGeneraNodi("-5", "1", "2").chiudi);
    EXPECT_EQ(Nodi().size(), 5u);
}

TEST_F(Trasformazioni, ANodeAtADistanceAlongTheLine)
{
    Nodo(0, 0);
    Nodo(300, 400);
    // The distance runs from the first node towards the second. The segment is 500 long, so its
    // direction is 0.6, 0.8 and 100 gives 60, 80; a negative distance goes the opposite way. Zero
    // would fall on the first node and adds none.
    ConfermaNodoADistanza("100", "1", "2");
    ConfermaNodoADistanza("-100", "1", "2");
    ConfermaNodoADistanza("0", "1", "2");
    const auto nodi = Nodi();
    ASSERT_EQ(nodi.size(), 4u);
    EXPECT_NEAR(nodi[2].x, 60, 1e-4);
    EXPECT_NEAR(nodi[2].y, 80, 1e-4);
    EXPECT_NEAR(nodi[3].x, -60, 1e-4);
    EXPECT_NEAR(nodi[3].y, -80, 1e-4);
    EXPECT_FALSE(CalcoloValido());
}

TEST_F(Trasformazioni, TwoNodesAtTheSamePlaceGenerateNothing)
{
    Nodo(50, 50);
    Nodo(50, 50);
    // Coinciding nodes give no direction to follow, so both commands stop with a message.
    EXPECT_TRUE(ConfermaNodoADistanza("100", "1", "2").chiudi);
    EXPECT_TRUE(ConfermaGeneraNodi("3", "1", "2").chiudi);
    EXPECT_EQ(Nodi().size(), 2u);
    ASSERT_EQ(Boxes().size(), 2u);
    EXPECT_EQ(Boxes()[0].text, "I due nodi scelti occupano la stessa posizione - Impossibile generare nodi.");
    EXPECT_TRUE(CalcoloValido());
}

}  // namespace
}  // namespace editing
