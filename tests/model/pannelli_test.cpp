// Panels: fields, owned lists, computed length and angle, blinding width, key rule.
#include "model/nodi.h"
#include "model/pannelli.h"
#include "model/quote.h"
#include "freshmodel.h"
#include "textio/numbers.h"
#include "nomicasi.h"

namespace {

// Gives each test two storeys, because panel keys are numbered over the whole building while each
// storey holds its own list of panels.
class PannelliTest : public FreshModel {
protected:
    void SetUp() override
    {
        // The base set-up runs before the storeys are added, so that they go into the model it
        // prepares.
        FreshModel::SetUp();
        piano1 = globals::QuoteEdificio->Add(300, "SI", true, 0, "20", 20, 25);
        piano2 = globals::QuoteEdificio->Add(600, "SI", true, 0, "20", 20, 25);
    }

    // Places an end node in the building; panels refer to nodes by this key.
    static void Nodo(const char* key, float X, float Y)
    {
        std::string sKey = key;
        globals::NodiEdificio->Add(X, Y, 0, true, false, "", 0, sKey);
    }

    // Adds a panel with only the values the tests vary. The key is a copy, so a generated one is
    // not seen by the caller and must be read from IDCHIAVE of the returned panel.
    static Cpannelli::Ptr Pannello(Cquota& piano, const std::string& ini, const std::string& fin,
                                   std::string key = {}, float Magrone = 0)
    {
        return piano.Muro->Add(ini, fin, 30, "Mattoni", false, 0, 0, 0, 0, false, true, 0, 0, 0, 0,
                               0, Magrone, key);
    }

    CQuote::Ptr piano1;
    CQuote::Ptr piano2;
};

TEST_F(PannelliTest, AddPutsEachArgumentInItsField)
{
    std::string sKey = "12";
    // Neighbouring numbers differ in value and the five offsets also alternate in sign, so a
    // swapped pair or a lost minus is noticed.
    const auto p = piano1->Muro->Add("1", "2", 30, "Tufo", true, 40, 90, 120, 210, true, false, 5,
                                     -6, 7, -8, 9, 3.0f, sKey);
    EXPECT_EQ(p->ini, "1");
    EXPECT_EQ(p->fin, "2");
    EXPECT_EQ(p->spessore, 30);
    EXPECT_EQ(p->mat, "Tufo");
    EXPECT_TRUE(p->Buco);
    EXPECT_EQ(p->BucoL, 40);
    EXPECT_EQ(p->BucoHv, 90);
    EXPECT_EQ(p->BucoB, 120);
    EXPECT_EQ(p->BucoH, 210);
    EXPECT_TRUE(p->Sel);
    EXPECT_FALSE(p->Ved);
    EXPECT_EQ(p->dX, 5);
    EXPECT_EQ(p->dXi, -6);
    EXPECT_EQ(p->dYi, 7);
    EXPECT_EQ(p->dXj, -8);
    EXPECT_EQ(p->dYj, 9);
    EXPECT_EQ(p->Magrone(), 3);
    EXPECT_EQ(p->IDCHIAVE, "12");
    EXPECT_EQ(p->Tag, "");
    EXPECT_EQ(p->Col, 0);
    EXPECT_EQ(piano1->Muro->Item("12"), p);
}

TEST_F(PannelliTest, NewPanelOwnsEmptyPierAndLoadLists)
{
    const auto p = Pannello(*piano1, "1", "2");
    EXPECT_EQ(p->MaschioPannello->Count(), 0);
    // Load slots are numbered from 1 to 8, and each must hold a list from the start; 0 and 9
    // throw.
    for (int16_t k = 1; k <= 8; ++k) {
        ASSERT_NE(p->Carico(k), nullptr);
        EXPECT_EQ(p->Carico(k)->Count(), 0);
    }
    // Access by number and by name must reach the same list, and two slots must not share one.
    EXPECT_EQ(p->Carico(1), p->Carico1);
    EXPECT_EQ(p->Carico(8), p->Carico8);
    EXPECT_NE(p->Carico1, p->Carico2);
    EXPECT_THROW(p->Carico(0), ModelError);
    EXPECT_THROW(p->Carico(9), ModelError);
}

TEST_F(PannelliTest, ReplacingALoadSlotEmptiesIt)
{
    const auto p = Pannello(*piano1, "1", "2");
    // A load is added first so that the zero count proves the replacement. Carico(3) gives access
    // to the slot itself: assigning a new list to it changes Carico3.
    p->Carico(3)->Add("1", 0, 1, 0, 0, 1);
    p->Carico(3) = std::make_shared<CaricoAste>();
    EXPECT_EQ(p->Carico3->Count(), 0);
}

// Coordinates of the two end nodes with the expected length and the angle in radians.
struct GeometryCase {
    float xi, yi, xj, yj;
    float lunghezza;
    float alfa;
    const char* nome = "";
};

class PannelliGeometry : public PannelliTest, public ::testing::WithParamInterface<GeometryCase> {};

TEST_P(PannelliGeometry, LengthAndAngleFromTheEndNodesEitherWay)
{
    const auto& c = GetParam();
    Nodo("1", c.xi, c.yi);
    Nodo("2", c.xj, c.yj);
    const auto p = Pannello(*piano1, "1", "2");
    // The same wall drawn the other way round must give the same result: the angle is that of the
    // slope, not of a direction, so it does not turn by half a circle.
    const auto reversed = Pannello(*piano1, "2", "1");
    EXPECT_EQ(p->Lunghezza(), c.lunghezza);
    EXPECT_EQ(p->alfa(), c.alfa);
    EXPECT_EQ(reversed->Lunghezza(), c.lunghezza);
    EXPECT_EQ(reversed->alfa(), c.alfa);
}

// The 300 by 400 walls give whole lengths, sqrt(90000 + 160000) = 500. With equal X the slope has
// a zero divisor, so the angle is fixed at pi/2; this also covers coincident nodes, whose length
// is 0.
INSTANTIATE_TEST_SUITE_P(
    Walls, PannelliGeometry,
    ::testing::Values(GeometryCase{0, 0, 300, 400, 500, 0.927295208f, "Rising"},    // atan(4/3)
                      GeometryCase{0, 0, 300, -400, 500, -0.927295208f, "Falling"},
                      GeometryCase{100, 0, 100, 500, 500, 1.57079637f, "AlongY"},
                      GeometryCase{50, 50, 50, 50, 0, 1.57079637f, "CoincidentNodes"},
                      GeometryCase{0, 0, 250, 0, 250, 0, "AlongX"}),
    PerNome());

TEST_F(PannelliTest, MovingANodeChangesTheNextRead)
{
    Nodo("1", 0, 0);
    Nodo("2", 300, 0);
    const auto p = Pannello(*piano1, "1", "2");
    EXPECT_EQ(p->Lunghezza(), 300);
    // Length and angle are worked out from the nodes at each read. Moving node 2 from (300, 0) to
    // (300, 400) must therefore show at once, with nothing updated on the panel.
    globals::NodiEdificio->Item("2")->Y = 400;
    EXPECT_EQ(p->Lunghezza(), 500);
    EXPECT_EQ(p->alfa(), 0.927295208f);
}

TEST_F(PannelliTest, MissingEndNodeFails)
{
    Nodo("1", 0, 0);
    // A panel can be added before its end nodes exist, since Add does not look them up. The
    // missing node "2" is reported when length or angle is read.
    const auto p = Pannello(*piano1, "1", "2");
    EXPECT_THROW(p->Lunghezza(), ModelError);
    EXPECT_THROW(p->alfa(), ModelError);
}

// A width as passed to Add and the 16-bit whole number the panel keeps.
struct MagroneCase {
    float given;
    int16_t stored;
    const char* nome = "";
};

class PannelliMagrone : public PannelliTest, public ::testing::WithParamInterface<MagroneCase> {};

TEST_P(PannelliMagrone, RoundedHalfToEven)
{
    // The empty braces leave the key to be generated; only the width matters here.
    EXPECT_EQ(Pannello(*piano1, "1", "2", {}, GetParam().given)->Magrone(), GetParam().stored);
}

// Exact halves go to the even neighbour, so 2.5 gives 2 but 3.5 gives 4; other fractions go to the
// nearest number.
INSTANTIATE_TEST_SUITE_P(Widths, PannelliMagrone,
                         ::testing::Values(MagroneCase{2.5f, 2, "HalfDownToEven"},
                                           MagroneCase{3.5f, 4, "HalfUpToEven"},
                                           MagroneCase{-2.5f, -2, "NegativeHalfToEven"},
                                           MagroneCase{2.6f, 3, "AboveHalf"},
                                           MagroneCase{32767, 32767, "SixteenBitMaximum"}),
                         PerNome());

TEST_F(PannelliTest, MagroneOutsideSixteenBitsStoresNothing)
{
    // 32767.5 is a half whose even neighbour is 32768, one above the 16-bit maximum. The
    // conversion must fail before the panel enters the list.
    EXPECT_THROW(Pannello(*piano1, "1", "2", {}, 32767.5f), textio::OverflowError);
    EXPECT_EQ(piano1->Muro->Count(), 0);
}

TEST_F(PannelliTest, SetMagroneReadsBack)
{
    const auto p = Pannello(*piano1, "1", "2");
    p->SetMagrone(-40);
    EXPECT_EQ(p->Magrone(), -40);
}

TEST_F(PannelliTest, GeneratedKeyScansEveryStorey)
{
    std::string sKey;
    // The largest key, 7, is on the other storey, so a panel added to piano1 gets 8. Looking at
    // its own list alone would give 4.
    Pannello(*piano1, "1", "2", "3");
    Pannello(*piano2, "1", "2", "7");
    const auto p = piano1->Muro->Add("1", "2", 30, "", false, 0, 0, 0, 0, false, true, 0, 0, 0, 0,
                                     0, 0, sKey);
    EXPECT_EQ(sKey, "8");
    EXPECT_EQ(p->IDCHIAVE, "8");
    EXPECT_EQ(piano1->Muro->Item("8"), p);
}

TEST_F(PannelliTest, FirstPanelOfAnEmptyBuildingGetsOne)
{
    // Storeys without panels give no maximum, and numbering starts at 1.
    EXPECT_EQ(Cpannelli::ultimachiave(), 1);
    Cpannelli sciolto;  // a list of no storey still numbers over the building
    Pannello(*piano2, "1", "2", "41");
    EXPECT_EQ(sciolto.ultimachiave(), 42);
}

TEST_F(PannelliTest, RemovedPanelsAndStoreysNoLongerCount)
{
    // Trace: 3 and 7 give 8; without 7 the new panel gets 4; adding 12 gives 13. Removing the
    // second storey takes 4 and 12 away, leaving 3 and so 4 again, and clearing the first leaves
    // nothing, so 1.
    Pannello(*piano1, "1", "2", "3");
    Pannello(*piano2, "1", "2", "7");
    EXPECT_EQ(Cpannelli::ultimachiave(), 8);
    piano2->Muro->Remove("7");
    EXPECT_EQ(Pannello(*piano2, "1", "2")->IDCHIAVE, "4");
    Pannello(*piano2, "1", "2", "12");
    EXPECT_EQ(Cpannelli::ultimachiave(), 13);
    // The scan goes by the storeys in the list, so these panels stop counting although piano2 is
    // still set.
    globals::QuoteEdificio->Remove(2);
    EXPECT_EQ(Cpannelli::ultimachiave(), 4);
    piano1->Muro->Clear();
    EXPECT_EQ(Cpannelli::ultimachiave(), 1);
}

TEST_F(PannelliTest, KeyAfter32767FailsAndNothingIsStored)
{
    // The maximum sits on one storey and the failing Add is on the other: the overflow is found
    // over the whole building, and piano1 stays empty.
    Pannello(*piano2, "1", "2", "32767");
    std::string sKey;
    EXPECT_THROW(piano1->Muro->Add("1", "2", 30, "", false, 0, 0, 0, 0, false, true, 0, 0, 0, 0, 0,
                                   0, sKey),
                 textio::OverflowError);
    EXPECT_EQ(piano1->Muro->Count(), 0);
}

TEST_F(PannelliTest, DuplicateKeyOnTheSameStoreyFails)
{
    Pannello(*piano1, "1", "2", "5");
    // A key already used on the storey is refused, and the panel that holds it stays as it was,
    // still starting at node "1".
    EXPECT_THROW(Pannello(*piano1, "3", "4", "5"), ModelError);
    EXPECT_EQ(piano1->Muro->Count(), 1);
    EXPECT_EQ(piano1->Muro->Item("5")->ini, "1");
}

}  // namespace
