// Wall checks: keys unique over the building, values in their properties.
#include "freshmodel.h"
#include "model/globals.h"
#include "model/quote.h"
#include "model/versetti.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Keys = std::vector<std::string>;

// Starts each test with two storeys and no checks; storeys are numbered from 1, the one at 300
// first, so storey 2 is the top.
class CheckKeys : public FreshModel {
protected:
    void SetUp() override
    {
        FreshModel::SetUp();
        for (int16_t quota : {300, 600})
            globals::QuoteEdificio->Add(quota, "SI", true, 0, "20", 20, 0);
    }

    static CVerSetti& ChecksOf(int32_t storey)
    {
        return *globals::QuoteEdificio->Item(storey)->VerSetto;
    }

    // Adds n checks to one storey and returns their keys in order. Add hands the key back through
    // sKey, which is declared inside the loop so that no check is given the key of the one before.
    static Keys AddChecks(int32_t storey, int n)
    {
        Keys keys;
        for (int i = 0; i < n; ++i) {
            std::string sKey;
            auto check = ChecksOf(storey).Add(0.1f, 0.2f, 100, 200, 300, 400, 5e4f, 6e4f, 7e5f,
                                              8e3f, sKey);
            EXPECT_EQ(check->IDCHIAVE, sKey);
            keys.push_back(sKey);
        }
        return keys;
    }

    // The wall check: every list emptied, then the storeys from the top down.
    static std::vector<Keys> CheckRun(const std::vector<int>& wallsPerStorey)
    {
        // All the lists are emptied before the first Add, because keys are counted over the whole
        // building: checks left on a lower storey would push up the numbers given to the top one.
        for (int32_t storey = 1; storey <= globals::QuoteEdificio->Count(); ++storey)
            ChecksOf(storey).Clear();
        std::vector<Keys> keys;
        // wallsPerStorey starts at index 0 for storey 1, while the result starts with the top
        // storey: {2, 3} gives three keys first, then two.
        for (int32_t storey = globals::QuoteEdificio->Count(); storey >= 1; --storey)
            keys.push_back(AddChecks(storey, wallsPerStorey[storey - 1]));
        return keys;
    }
};

TEST_F(CheckKeys, TopStoreyFirstThenTheLowerOnesContinue)
{
    const std::vector<Keys> expected = {{"1", "2", "3"}, {"4", "5"}};
    EXPECT_EQ(CheckRun({2, 3}), expected);
    // A second run gives the same keys again, since numbering starts from the checks present and
    // not from a running counter.
    EXPECT_EQ(CheckRun({2, 3}), expected);
    EXPECT_EQ(ChecksOf(2).Count(), 3);
    EXPECT_EQ(ChecksOf(1).Count(), 2);
}

TEST_F(CheckKeys, NoCheckAnywhereGivesOne)
{
    EXPECT_EQ(ChecksOf(2).Count(), 0);
    // Despite its name, ultimachiave gives the next free key, hence 1 with no checks and 3 once
    // keys 1 and 2 are taken.
    EXPECT_EQ(CVerSetti::ultimachiave(), 1);
}

TEST_F(CheckKeys, LowerStoreyFilledWhileTheTopHasNoneKeepsKeysUnique)
{
    // The reverse of the usual order: the top storey must look below itself to continue at 3.
    EXPECT_EQ(AddChecks(1, 2), (Keys{"1", "2"}));
    EXPECT_EQ(AddChecks(2, 1), (Keys{"3"}));
}

TEST_F(CheckKeys, ChecksRemovedWithTheirStoreyNoLongerCount)
{
    EXPECT_EQ(AddChecks(2, 2), (Keys{"1", "2"}));
    EXPECT_EQ(AddChecks(1, 1), (Keys{"3"}));
    // With key 3 gone the highest left is 2 on storey 2, so 3 is given out again, followed by 4.
    ChecksOf(1).Remove("3");
    EXPECT_EQ(CVerSetti::ultimachiave(), 3);
    EXPECT_EQ(AddChecks(1, 2), (Keys{"3", "4"}));
    // Removing storey 1 takes keys 3 and 4 with it. The former storey 2 becomes storey 1 and still
    // holds 1 and 2, so the next key is 3.
    globals::QuoteEdificio->Remove(1);
    EXPECT_EQ(AddChecks(1, 1), (Keys{"3"}));
}

TEST(CVerSetto, EachArgumentReachesThePropertyOfItsName)
{
    CVerSetti checks;
    // A key passed in by the caller is kept as it is, even on an empty list, and finds the same
    // check again.
    std::string sKey = "4";
    auto c = checks.Add(1, 2, 3, 4, 5, 6, 7, 8, 9, 10, sKey);
    const float inOrder[] = {c->Uxi, c->Uyi, c->Fxi, c->Fyi, c->Vxi,
                             c->Vyi, c->Mxi, c->Myi, c->Mu,  c->Vu};
    for (int i = 0; i < 10; ++i)
        EXPECT_EQ(inOrder[i], i + 1.0f) << "argument " << i + 1;
    EXPECT_EQ(c->IDCHIAVE, "4");
    EXPECT_EQ(checks.Item("4"), c);
}

}  // namespace
