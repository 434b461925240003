/*
 * Checks that InSingola narrows a double to float once, after the whole sum is formed.
 */
#include "model/singola.h"

#include <gtest/gtest.h>

namespace {

TEST(InSingola, RoundsOnceTheWholeExpressionWorkedOutInDouble)
{
    const float grande = 16777216.0f, uno = 1.0f;  // 2^24: float steps of 2 above it
    // 16777217 lies halfway between two floats and goes to the even one, so each added 1 is lost.
    float passoPerPasso = grande + uno;
    passoPerPasso += uno;
    EXPECT_EQ(passoPerPasso, 16777216.0f);
    EXPECT_EQ(InSingola(static_cast<double>(grande) + uno + uno), 16777218.0f);
    EXPECT_EQ(InSingola(0.1), 0.1f);
}

}  // namespace
