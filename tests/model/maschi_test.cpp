// Piers: their key numbering over one storey and the properties held in another form.
#include "freshmodel.h"
#include "model/globals.h"
#include "model/maschi.h"
#include "model/quote.h"
#include "textio/numbers.h"

#include <gtest/gtest.h>

#include <string>
#include <variant>
#include <vector>

namespace {

using KeyGroups = std::vector<std::vector<std::string>>;

class PierKeys : public FreshModel {
protected:
    // A storey whose panels have the given numbers of piers (2 for an opening).
    void AddStorey(int16_t quota, const std::vector<int>& piersPerPanel)
    {
        auto storey = globals::QuoteEdificio->Add(quota, "SI", true, 0, "20", 20, 0);
        // The 100 is the opening distance that Derive later finds as a non-zero BucoL; it is what
        // makes a panel have two piers.
        for (int piers : piersPerPanel)
            storey->Muro->Add("1", "2", 30, "", false, piers == 2 ? 100 : 0, 0, 0, 0, false,
                              true, 0, 0, 0, 0, 0, 0);
    }

    // What the derivation does on one storey: empties every pier list, then adds the
    // piers panel by panel with empty keys. Returns the keys written back, per panel.
    KeyGroups Derive(int16_t storeyPosition)
    {
        // An empty key is numbered over the storey named here, whichever list is called, so this
        // must be set before the first Add.
        globals::QuotaInCalcolo = storeyPosition;
        const auto& panels = *globals::QuoteEdificio->Item(storeyPosition)->Muro;
        // All lists are emptied before any pier is added, since old keys would count in the
        // numbering. With panels of 2 and 1 piers, a leftover "3" in the second panel would turn
        // the second new key from "2" into "4".
        for (const auto& panel : panels)
            panel->MaschioPannello->Clear();
        KeyGroups keys;
        for (const auto& panel : panels) {
            keys.emplace_back();
            for (int pier = 0; pier < (panel->BucoL != 0 ? 2 : 1); ++pier) {
                // Add writes the generated key into this variable and takes a non-empty one as
                // given, so each pier needs a fresh empty text.
                std::string sKey;
                auto added = panel->MaschioPannello->Add("1", "2", 30, 100, 3000, 1, 10, false,
                                                         false, sKey);
                EXPECT_EQ(added->IDCHIAVE, sKey);
                // The key written back must be the one the list registered, not just a value
                // stored in the pier.
                EXPECT_EQ(panel->MaschioPannello->Item(sKey), added);
                keys.back().push_back(sKey);
            }
        }
        return keys;
    }

    CMaschi& PiersOf(int32_t storey, int32_t panel)
    {
        return *globals::QuoteEdificio->Item(storey)->Muro->Item(panel)->MaschioPannello;
    }
};

TEST_F(PierKeys, RunOverTheStoreyInPanelOrder)
{
    const struct {
        std::vector<int> piersPerPanel;
        KeyGroups keys;
    } cases[] = {
        {{1}, {{"1"}}},
        {{2}, {{"1", "2"}}},
        {{1, 2, 1}, {{"1"}, {"2", "3"}, {"4"}}},
        {{1, 1, 1, 1, 2}, {{"1"}, {"2"}, {"3"}, {"4"}, {"5", "6"}}},
    };
    for (const auto& c : cases) {
        // The fixture creates the model once per test, not per case. Without this call the storeys
        // would pile up and Derive(1) would keep working on the first case.
        globals::InizializzaModello();
        AddStorey(300, c.piersPerPanel);
        EXPECT_EQ(Derive(1), c.keys) << c.piersPerPanel.size() << " panels";
    }
}

TEST_F(PierKeys, OpeningFlagWithoutDistanceGivesOnePier)
{
    AddStorey(300, {1, 2});
    globals::QuoteEdificio->Item(1)->Muro->Item(1)->Buco = true;
    // The flag is set on the first panel but its BucoL is 0, so it gets one pier. The extra
    // parentheses keep the preprocessor from splitting the macro argument at the commas inside the
    // braces.
    EXPECT_EQ(Derive(1), (KeyGroups{{"1"}, {"2", "3"}}));
}

TEST_F(PierKeys, StartAgainOnEachStoreyAndOnEachDerivation)
{
    AddStorey(300, {2, 1});
    AddStorey(600, {1, 1});
    EXPECT_EQ(Derive(1), (KeyGroups{{"1", "2"}, {"3"}}));
    // Storey 1 already holds keys up to "3", yet storey 2 begins at "1": the numbering looks at
    // one storey only.
    EXPECT_EQ(Derive(2), (KeyGroups{{"1"}, {"2"}}));
    EXPECT_EQ(Derive(1), (KeyGroups{{"1", "2"}, {"3"}}));
}

// The scan stops at the first panel without piers; later panels do not count.
TEST_F(PierKeys, NumberTheStoreyInCalculationWhicheverListIsCalled)
{
    AddStorey(300, {1, 1, 1});
    AddStorey(600, {1});
    Derive(1);
    // The panels hold "1", "2" and "3". Emptying the second stops the scan after "1", so the next
    // key is 2 although "3" is still in the third panel.
    PiersOf(1, 2).Clear();
    globals::QuotaInCalcolo = 1;
    std::string sKey;
    // The list called belongs to storey 2, whose own piers would give "1"; the expected "2" comes
    // from storey 1.
    PiersOf(2, 1).Add("1", "2", 30, 100, 3000, 1, 10, false, false, sKey);
    EXPECT_EQ(sKey, "2");
}

// Each pier list keeps its keys between calls; changes after a derivation must count.
TEST_F(PierKeys, PiersGivenOrRemovedAfterTheDerivationCount)
{
    AddStorey(300, {2, 1});
    EXPECT_EQ(Derive(1), (KeyGroups{{"1", "2"}, {"3"}}));
    std::string sKey = "8";
    PiersOf(1, 1).Add("1", "2", 30, 100, 3000, 1, 10, false, false, sKey);
    // The panels now hold 1, 2, 8 and 3, and the largest plus one is 9.
    EXPECT_EQ(CMaschi::ultimachiave(), 9);
    PiersOf(1, 1).Remove("8");
    PiersOf(1, 2).Remove("3");  // panel 2 empty: the scan stops there
    EXPECT_EQ(CMaschi::ultimachiave(), 3);
    // This removes the pier with key "1" by position and leaves "2". The next key stays 3 because
    // it follows the largest key, not the number of piers.
    PiersOf(1, 1).Remove(1);
    EXPECT_EQ(CMaschi::ultimachiave(), 3);
    PiersOf(1, 1).Remove(1);
    // With the first panel empty the scan meets no key at all and starts from 1.
    EXPECT_EQ(CMaschi::ultimachiave(), 1);
}

TEST_F(PierKeys, AGivenKeyIsUsedWithoutNumbering)
{
    AddStorey(300, {1});
    globals::QuotaInCalcolo = 0;  // names no storey: numbering would fail
    std::string sKey = "9";
    auto pier = PiersOf(1, 1).Add("1", "2", 30, 100, 3000, 1, 10, false, false, sKey);
    EXPECT_EQ(pier->IDCHIAVE, "9");
    // Here no key is passed, so numbering is needed and fails on storey 0; the count shows that
    // nothing was added.
    EXPECT_THROW(PiersOf(1, 1).Add("1", "2", 30, 100, 3000, 1, 10, false, false), ModelError);
    EXPECT_EQ(PiersOf(1, 1).Count(), 1);
}

TEST_F(PierKeys, ReusedGeneratedKeyIsADuplicate)
{
    AddStorey(300, {1});
    globals::QuotaInCalcolo = 1;
    std::string sKey;
    PiersOf(1, 1).Add("1", "2", 30, 100, 3000, 1, 10, false, false, sKey);
    // The first Add wrote "1" into sKey, so this call passes it as a given key and is refused
    // instead of getting "2".
    EXPECT_THROW(PiersOf(1, 1).Add("3", "4", 30, 100, 3000, 1, 10, false, false, sKey),
                 ModelError);
    EXPECT_EQ(PiersOf(1, 1).Count(), 1);
}

TEST_F(PierKeys, NoSuccessorOfTheLargestKey)
{
    AddStorey(300, {1, 1});
    globals::QuotaInCalcolo = 1;
    std::string sKey = "32767";
    PiersOf(1, 1).Add("1", "2", 30, 100, 3000, 1, 10, false, false, sKey);
    // The scan finds 32767 in the first panel, and 32768 does not fit a 16-bit key. The failure
    // comes before anything is stored in the second panel.
    EXPECT_THROW(PiersOf(1, 2).Add("1", "2", 30, 100, 3000, 1, 10, false, false),
                 textio::OverflowError);
    EXPECT_EQ(PiersOf(1, 2).Count(), 0);
}

TEST(CMaschio, AddRoundsLengthsAndConvertsTheHeldForms)
{
    const struct {
        float given;
        int16_t read;
    } lengths[] = {{12.5f, 12}, {13.5f, 14}, {25, 25}, {-0.5f, 0}};
    for (const auto& length : lengths) {
        CMaschi piers;
        // A given key avoids the numbering, so this test needs neither a storey nor the model
        // fixture.
        std::string sKey = "1";
        auto pier = piers.Add("3", "4", 30, length.given, 750, 3, 12.3456789f, true, false, sKey);
        EXPECT_EQ(pier->Lunghezza(), length.read) << length.given;
        EXPECT_EQ(pier->spessore(), 30);
        EXPECT_EQ(pier->Area(), 750.0f);
        EXPECT_EQ(pier->mat(), "3");
        // The text form keeps seven significant digits, so 12.3456789 reads back as 12.34568.
        EXPECT_EQ(pier->Snellezza(), "12.34568");
        EXPECT_EQ(pier->ini, "3");
        EXPECT_EQ(pier->fin, "4");
        EXPECT_TRUE(pier->Sel);
        EXPECT_FALSE(pier->Ved);
    }
}

TEST(CMaschio, TextThatIsNoNumberKeepsTheOldValue)
{
    CMaschio pier;
    pier.SetMat("3");
    pier.SetSnellezza("8.5");
    // "1,5" is in the list because a comma is not accepted as decimal separator.
    for (const char* text : {"", "abc", "1,5"}) {
        EXPECT_THROW(pier.SetMat(text), textio::ConversionError) << text;
        EXPECT_THROW(pier.SetSnellezza(text), textio::ConversionError) << text;
    }
    EXPECT_EQ(pier.mat(), "3");
    EXPECT_EQ(pier.Snellezza(), "8.5");
}

TEST(CMaschio, NewPierHoldsEmptyListsAndZeros)
{
    const CMaschio pier;
    // The loop goes over the addresses of the members, so the shared pointers are not copied.
    for (const auto* loads : {&pier.Carico1, &pier.Carico2, &pier.Carico3, &pier.Carico4,
                              &pier.Carico5, &pier.Carico6, &pier.Carico7, &pier.Carico8})
        EXPECT_EQ((*loads)->Count(), 0);
    // Two empty lists look alike; this shows that the first two loads do not share one.
    EXPECT_NE(pier.Carico1, pier.Carico2);
    EXPECT_EQ(pier.CdcMaschio->Count(), 0);
    // std::monostate is the variant's empty state: no drawing data is held yet.
    EXPECT_TRUE(std::holds_alternative<std::monostate>(pier.Grafica));
    EXPECT_EQ(pier.mat(), "0");
    EXPECT_EQ(pier.Snellezza(), "0");
    EXPECT_EQ(pier.Lunghezza(), 0);
}

}  // namespace
