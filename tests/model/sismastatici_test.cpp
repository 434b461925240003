// The storey results of the equivalent static analysis, held as text.
#include "model/sismastatici.h"
#include "textio/numbers.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(CSismaStatici, EachArgumentReachesThePropertyOfItsName)
{
    CSismaStatici results;
    // Each argument is its own position, so two swapped parameters of the same type show up as two
    // wrong numbers.
    results.Add(1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22,
                23, 24, 25, 26, 27, 28, 29, 30, 31, 32, 33, 34, 35, 36, 37, 38);
    const auto& r = *results.Item(1);
    // The order here is that of Add's parameters; a parameter added or moved there must be moved
    // here too, along with the count of 38 in the loop.
    const std::string* inOrder[] = {
        &r.Wi,       &r.Zi,       &r.Fi,       &r.MtxEff,   &r.MtyEff,     &r.MtxAcc,
        &r.MtyAcc,   &r.Xg,       &r.Yg,       &r.Kxi,      &r.Kyi,        &r.XR,
        &r.YR,       &r.ex,       &r.ey,       &r.e1x,      &r.e1y,        &r.expos,
        &r.exneg,    &r.eypos,    &r.eyneg,    &r.UxR,      &r.UyR,        &r.MxPos,
        &r.MxNeg,    &r.MyPos,    &r.MyNeg,    &r.TetaxPos, &r.TetaxNeg,   &r.TetayPos,
        &r.TetayNeg, &r.MStaticoXR, &r.MStaticoYR, &r.MPolare, &r.UxRSLD, &r.UyRSLD,
        &r.MStaticoX, &r.MStaticoY};
    for (int i = 0; i < 38; ++i)
        EXPECT_EQ(*inOrder[i], std::to_string(i + 1)) << "argument " << i + 1;
}

TEST(CSismaStatici, ValuesComeBackRoundedToSevenSignificantDigits)
{
    CSismaStatici results;
    // The nearest float is 1234567.875, which seven digits turn into 1234568. Reading the text
    // back gives that rounded number, not the one passed in.
    const float wi = 1234567.89f;
    // Leading zeros are not significant digits, so the text keeps 1234568 after 0.000. It is
    // passed as argument 28, TetaxPos.
    const float teta = 0.000123456789f;
    results.Add(wi, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
                0, teta, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
    const auto& r = *results.Item(1);
    EXPECT_EQ(r.Wi, "1234568");
    EXPECT_EQ(textio::TextToSingle(r.Wi), 1234568.0f);
    EXPECT_EQ(r.TetaxPos, "0.0001234568");
    EXPECT_EQ(r.Fi, "0");
}

TEST(CSismaStatici, ClearBeforeEachAnalysisLeavesOneRecord)
{
    // The second run stores 1 in Wi. Without Clear the count would be 2, and the first record
    // would still hold the 0 of the first run.
    CSismaStatici results;
    for (int run = 0; run < 2; ++run) {
        results.Clear();
        results.Add(static_cast<float>(run), 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
                    0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
    }
    EXPECT_EQ(results.Count(), 1);
    EXPECT_EQ(results.Item(1)->Wi, "1");
}

}  // namespace
