// Seismic walls: keys unique over the building, and the converted properties.
#include "freshmodel.h"
#include "model/globals.h"
#include "model/quote.h"
#include "model/setti.h"
#include "textio/numbers.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Keys = std::vector<std::string>;

// Builds storeys and walls for the key rule, which looks at the walls of the whole building.
class WallKeys : public FreshModel {
protected:
    // Storeys are added from the bottom up, at 300, 600 and so on, so position 1 is the lowest and
    // position n the top.
    void AddStoreys(int n)
    {
        for (int i = 1; i <= n; ++i)
            globals::QuoteEdificio->Add(static_cast<int16_t>(300 * i), "SI", true, 0, "20", 20, 0);
    }

    static CSetti& WallsOf(int32_t storey) { return *globals::QuoteEdificio->Item(storey)->Setto; }

    // Adds n walls with empty keys; returns the keys written back.
    static Keys AddWalls(int32_t storey, int n, float hSetto = 300)
    {
        Keys keys;
        for (int i = 0; i < n; ++i) {
            // A fresh empty string for each wall asks for a generated key; reusing the string
            // would pass the previous key and ask for a duplicate.
            std::string sKey;
            auto wall = WallsOf(storey).Add("1", "2", 1, 30, 400, 12000, hSetto, "Mattoni", 1500,
                                            500, 1.6e8f, 2e4f, 2e4f, 0, 1, 2.5f, 3e6f, 2e4f, 0,
                                            false, false, sKey);
            EXPECT_EQ(wall->IDCHIAVE, sKey);
            keys.push_back(sKey);
        }
        return keys;
    }
};

TEST_F(WallKeys, BuilderFromTheTopDownNumbersOnAcrossStoreys)
{
    AddStoreys(3);
    // The top storey is filled first and each lower one continues the count, so no key is repeated
    // between storeys.
    EXPECT_EQ(AddWalls(3, 2), (Keys{"1", "2"}));
    EXPECT_EQ(AddWalls(2, 3), (Keys{"3", "4", "5"}));
    EXPECT_EQ(AddWalls(1, 2), (Keys{"6", "7"}));
}

TEST_F(WallKeys, OneStoreyNumbersFromOne)
{
    AddStoreys(1);
    EXPECT_EQ(AddWalls(1, 3), (Keys{"1", "2", "3"}));
}

TEST_F(WallKeys, LowerStoreyFilledWhileTheTopHasNoWallKeepsKeysUnique)
{
    AddStoreys(2);
    // The top storey is empty here. The scan must still see the walls below it, or every wall
    // would be given key 1.
    EXPECT_EQ(AddWalls(1, 3), (Keys{"1", "2", "3"}));
    EXPECT_EQ(AddWalls(2, 1), (Keys{"4"}));
    EXPECT_EQ(WallsOf(1).Count(), 3);
}

TEST_F(WallKeys, AGivenKeyCountsForTheNextOne)
{
    AddStoreys(2);
    AddWalls(2, 3);
    // A key chosen by the caller is kept as it is and raises the maximum: the other storey holds 1
    // to 3, yet the next key is 11.
    std::string sKey = "10";
    WallsOf(1).Add("1", "2", 1, 30, 400, 12000, 300, "", 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, false,
                   false, sKey);
    EXPECT_EQ(sKey, "10");
    EXPECT_EQ(CSetti::ultimachiave(), 11);
    EXPECT_EQ(AddWalls(2, 1), (Keys{"11"}));
}

TEST_F(WallKeys, ClearedListsStartAgainAtOne)
{
    AddStoreys(2);
    AddWalls(2, 2);
    AddWalls(1, 2);
    // Both lists must forget their maximum; if either kept it, the next key would be 3 or 5 and
    // not 1.
    WallsOf(1).Clear();
    WallsOf(2).Clear();
    EXPECT_EQ(AddWalls(2, 1), (Keys{"1"}));
}

// Walls are numbered over every storey from what each storey's list keeps between calls.
TEST_F(WallKeys, ARemovedWallOrStoreyTakesItsKeysAway)
{
    AddStoreys(3);
    EXPECT_EQ(AddWalls(3, 2), (Keys{"1", "2"}));
    EXPECT_EQ(AddWalls(2, 2), (Keys{"3", "4"}));
    // With "4" gone the largest key is 3, so 4 is free again.
    WallsOf(2).Remove("4");
    EXPECT_EQ(CSetti::ultimachiave(), 4);
    std::string sKey = "9";
    WallsOf(1).Add("1", "2", 1, 30, 400, 12000, 300, "", 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, false,
                   false, sKey);
    // The "9" on the lowest storey sets the maximum, and the top storey receives "10".
    EXPECT_EQ(AddWalls(3, 1), (Keys{"10"}));
    // Dropping "9" does not lower the next key, because "10" is still on the top storey. The two
    // storeys left move down to positions 1 and 2.
    globals::QuoteEdificio->Remove(1);  // the storey holding "9"
    EXPECT_EQ(CSetti::ultimachiave(), 11);
    globals::QuoteEdificio->Remove(2);  // now the top one, holding "1", "2", "10"
    // Only "3" remains after the second removal, so the new wall gets "4".
    EXPECT_EQ(AddWalls(1, 1), (Keys{"4"}));
    // Replacing the whole list must work like emptying it: what was remembered belongs to the old
    // list and goes with it.
    globals::QuoteEdificio->Item(1)->Setto = std::make_shared<CSetti>();
    EXPECT_EQ(CSetti::ultimachiave(), 1);
}

TEST_F(WallKeys, NumberingNeedsAStoreyAndAFreeSuccessor)
{
    // A building with no storeys is an error, whereas a storey without walls starts at 1.
    EXPECT_THROW(CSetti::ultimachiave(), ModelError);
    AddStoreys(1);
    // 32767 may be given as a key, but the wall after it would need 32768, which does not fit in
    // 16 bits. The failed Add leaves the list with its one wall.
    std::string sKey = "32767";
    WallsOf(1).Add("1", "2", 1, 30, 400, 12000, 300, "", 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, false,
                   false, sKey);
    EXPECT_THROW(AddWalls(1, 1), textio::OverflowError);
    EXPECT_EQ(WallsOf(1).Count(), 1);
}

TEST_F(WallKeys, HeightRoundsHalvesToEven)
{
    AddStoreys(1);
    // The height is stored as a whole number: 12.5 goes down to 12 and 13.5 up to 14, each the
    // even neighbour, while 299.6 goes to the nearest, 300.
    for (float h : {12.5f, 13.5f, 299.6f})
        AddWalls(1, 1, h);
    EXPECT_EQ(WallsOf(1).Item(1)->hSetto, 12);
    EXPECT_EQ(WallsOf(1).Item(2)->hSetto, 14);
    EXPECT_EQ(WallsOf(1).Item(3)->hSetto, 300);
}

TEST(CSetto, EachArgumentReachesThePropertyOfItsName)
{
    CSetti walls;
    std::string sKey = "5";
    // The numeric arguments are 1 to 16 in the order Add takes them, with the material text
    // between 5 and 6. Each property must then hold its own place in that order, and a failure
    // names the place.
    auto w = walls.Add("I", "J", 1, 2, 3, 4, 5, "M", 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, true,
                       false, sKey);
    EXPECT_EQ(w->ini, "I");
    EXPECT_EQ(w->fin, "J");
    EXPECT_EQ(w->Material, "M");
    // Everything is widened to double for one comparison; whole numbers this small are exact in
    // float too, so no rounding can blur the result.
    const double inOrder[] = {double(w->Muro),     double(w->spessore), double(w->Lunghezza),
                              double(w->Area),     double(w->hSetto),   w->ModulE,
                              w->ModulG,           w->MomentoI,         w->k,
                              w->Kx,               w->Ky,               double(w->CdcSisma),
                              w->Sigmasetto(),     w->Mu,               w->Vu,
                              w->alfa};
    for (int i = 0; i < 16; ++i)
        EXPECT_EQ(inOrder[i], i + 1) << "value " << i + 1;
    EXPECT_TRUE(w->Sel);
    EXPECT_FALSE(w->Ved);
    EXPECT_EQ(w->IDCHIAVE, "5");
}

TEST(CSetto, StressIsHeldInSinglePrecision)
{
    CSetto wall;
    // The property takes and returns a double but keeps a float, so a third comes back rounded to
    // single precision and no longer equals the value passed in.
    wall.SetSigmasetto(1.0 / 3.0);
    EXPECT_EQ(wall.Sigmasetto(), static_cast<double>(1.0f / 3.0f));
    EXPECT_NE(wall.Sigmasetto(), 1.0 / 3.0);
    // 1e300 is beyond the range of a float. The setter must throw before storing, so the earlier
    // value is still there afterwards.
    EXPECT_THROW(wall.SetSigmasetto(1e300), textio::OverflowError);
    EXPECT_EQ(wall.Sigmasetto(), static_cast<double>(1.0f / 3.0f));
}

}  // namespace
