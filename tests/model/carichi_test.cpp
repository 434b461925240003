// Base loads and load sets: fields and the key rule over the global lists.
#include "model/carichi.h"
#include "model/setcarichi.h"
#include "freshmodel.h"
#include "textio/numbers.h"
#include "nomicasi.h"

#include <vector>

namespace {

// The helper takes the key by value because Add needs a string it can write a generated key into.
// Tests may then pass a literal, but a key generated through the helper would be lost to them.
class CarichiTest : public FreshModel {
protected:
    static CCarichi::Ptr Carico(std::string sKey)
    {
        // The load itself is the same each time, as these tests look at the key alone.
        return globals::CarichiBase->Add("Solaio", 3, 250, 0, 250, 1, 10, 1, 1, 0, sKey);
    }
};

TEST_F(CarichiTest, AddSetsEveryFieldAndTheNumericKey)
{
    std::string sKey = "14";
    // The arguments differ from one another so that two swapped fields would show. There is no
    // argument for p6, which must stay 0.
    const auto c = globals::CarichiBase->Add("Tramezzi", 0, 1.5f, 0.25f, 2.5f, 0.75f, -4, 2, 3, 7,
                                             sKey);
    EXPECT_EQ(c->descr, "Tramezzi");
    EXPECT_EQ(c->Tipo, 0);
    EXPECT_EQ(c->p1, 1.5f);
    EXPECT_EQ(c->p2, 0.25f);
    EXPECT_EQ(c->p3, 2.5f);
    EXPECT_EQ(c->p4, 0.75f);
    EXPECT_EQ(c->p5, -4.0f);
    EXPECT_EQ(c->p6, 0.0f);
    EXPECT_EQ(c->Categoria, 2);
    EXPECT_EQ(c->SetCarico, 3);
    EXPECT_EQ(c->CasoCarico, 7);
    EXPECT_EQ(c->IDCHIAVE, 14);
    EXPECT_EQ(globals::CarichiBase->Item("14"), c);
}

TEST_F(CarichiTest, FirstGeneratedKeyIsOneAndWrittenBack)
{
    std::string sKey;
    const auto c = globals::CarichiBase->Add("G1", 2, 1, 0, 0, 0, 0, 0, 1, 0, sKey);
    // An empty key asks Add to choose one. The caller's string receives it, which is how the
    // caller learns where the load is stored.
    EXPECT_EQ(sKey, "1");
    EXPECT_EQ(c->IDCHIAVE, 1);
    EXPECT_EQ(globals::CarichiBase->Item("1"), c);
}

// One case: the keys stored in this order, the key then removed if there is one, and the key the
// rule must offer next.
struct CarichiKeyCase {
    std::vector<const char*> keys;
    const char* removed;  // nullptr: none
    int32_t next;
    const char* nome = "";
};

// CarichiTest is already a test fixture, so the parameter is added through WithParamInterface;
// TestWithParam would bring in a second Test base.
class CarichiKeyRule : public CarichiTest, public ::testing::WithParamInterface<CarichiKeyCase> {};

TEST_P(CarichiKeyRule, NextKeyFollowsTheLargestKeyNotTheGaps)
{
    for (const char* key : GetParam().keys)
        Carico(key);
    if (GetParam().removed)
        globals::CarichiBase->Remove(GetParam().removed);
    // The rule is read from ultimachiave directly, without adding a load that would change the
    // list.
    EXPECT_EQ(CCarichi::ultimachiave(), GetParam().next);
}

// The next key is the largest one present plus 1. Gaps are not filled, so 1 and 5 give 6, but once
// 5 is removed the largest is 1 and 2 is offered. Compared as text, "9" would beat "10" and the
// rule would offer 10, already in use.
INSTANTIATE_TEST_SUITE_P(Keys, CarichiKeyRule,
                         ::testing::Values(CarichiKeyCase{{"3", "7", "5"}, nullptr, 8, "LargestInTheMiddle"},
                                           CarichiKeyCase{{"1", "5"}, nullptr, 6, "LargestLast"},
                                           CarichiKeyCase{{"1", "5"}, "5", 2, "LargestRemoved"},
                                           CarichiKeyCase{{"10", "9"}, nullptr, 11, "NumericNotTextOrder"}),
                         PerNome());

TEST_F(CarichiTest, AnEmptyListAnswersFromTheGlobalOne)
{
    Carico("6");
    CCarichi nuovi;
    std::string sKey;
    // The key is worked out from the global list, whose largest is 6, although the load is stored
    // in the other list. By its own contents the empty list would have given 1.
    nuovi.Add("Neve", 0, 1, 0, 1, 1, 0, 10, 1, 2, sKey);
    EXPECT_EQ(sKey, "7");
    EXPECT_EQ(globals::CarichiBase->Count(), 1);
}

TEST_F(CarichiTest, KeysAre32BitAndTheOneAfterTheLargestFails)
{
    Carico("40000");
    EXPECT_EQ(CCarichi::ultimachiave(), 40001);
    // This is the largest 32-bit signed integer, so the next key cannot be represented. Add must
    // throw rather than wrap to a negative key, and the count of 2 shows that nothing was stored.
    Carico("2147483647");
    std::string sKey;
    EXPECT_THROW(globals::CarichiBase->Add("X", 0, 0, 0, 0, 0, 0, 0, 1, 0, sKey),
                 textio::OverflowError);
    EXPECT_EQ(globals::CarichiBase->Count(), 2);
}

TEST_F(CarichiTest, KeyThatCannotBeANumberStoresNothing)
{
    // The two failures are told apart: "abc" is no number at all, while 3000000000 is one but
    // exceeds 2147483647. In both the key is checked before the load enters the list.
    EXPECT_THROW(Carico("abc"), textio::ConversionError);
    EXPECT_THROW(Carico("3000000000"), textio::OverflowError);
    EXPECT_EQ(globals::CarichiBase->Count(), 0);
}

using SetCarichiTest = FreshModel;

TEST_F(SetCarichiTest, FirstSetGetsKeyOneAndCaseZero)
{
    std::string sKey;
    const auto set = globals::ElencoSetCarico->Add("Solai", sKey);
    EXPECT_EQ(sKey, "1");
    EXPECT_EQ(set->IDCHIAVE, 1);
    EXPECT_EQ(set->descr, "Solai");
    EXPECT_EQ(set->CasoCarico, 0);
}

TEST_F(SetCarichiTest, KeyRuleScansTheGlobalSets)
{
    globals::ElencoSetCarico->Add("A");
    std::string sKey = "9";
    globals::ElencoSetCarico->Add("B", sKey);
    // As with the loads, a set added to another list takes its key after the largest global one: 9
    // gives 10.
    SetCarichi nuovi;
    sKey.clear();
    nuovi.Add("C", sKey);
    EXPECT_EQ(sKey, "10");
    // The assignment refills the string and passes it on by reference. A key already present is
    // refused, and the list stays at two sets.
    EXPECT_THROW(globals::ElencoSetCarico->Add("D", sKey = "9"), ModelError);
    EXPECT_EQ(globals::ElencoSetCarico->Count(), 2);
}

TEST_F(SetCarichiTest, KeysAre32Bit)
{
    // 40000 lies beyond 32767, the top of a 16-bit integer, so a narrower key type would fail
    // here.
    std::string sKey = "40000";
    EXPECT_EQ(globals::ElencoSetCarico->Add("A", sKey)->IDCHIAVE, 40000);
    EXPECT_EQ(SetCarichi::ultimachiave(), 40001);
    EXPECT_THROW(globals::ElencoSetCarico->Add("B", sKey = "3000000000"), textio::OverflowError);
    EXPECT_EQ(globals::ElencoSetCarico->Count(), 1);
}

}  // namespace
