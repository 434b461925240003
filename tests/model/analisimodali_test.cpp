// The modes of the last modal analysis: X modes, then Y modes, values held as text.
#include "model/analisimodali.h"
#include "textio/numbers.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// n modes of direction X, then n of direction Y; Frequenza tells them apart (10 + mode in X,
// 20 + mode in Y).
void AddModes(CAnalisiModali& modes, int16_t n)
{
    for (int direction = 1; direction <= 2; ++direction)
        for (int16_t modo = 1; modo <= n; ++modo)
            modes.Add(modo, static_cast<float>(10 * direction + modo), 0.5, 0, 0, 0, 0, 0);
}

TEST(CAnalisiModali, ModeKOfDirectionYStandsAtHalfTheCountPlusK)
{
    CAnalisiModali modes;
    AddModes(modes, 3);
    ASSERT_EQ(modes.Count(), 6);
    for (int32_t k = 1; k <= 3; ++k) {
        EXPECT_EQ(modes.Item(k)->Modo, std::to_string(k));
        EXPECT_EQ(modes.Item(k)->Frequenza, std::to_string(10 + k));
        EXPECT_EQ(modes.Item(modes.Count() / 2 + k)->Modo, std::to_string(k));
        EXPECT_EQ(modes.Item(modes.Count() / 2 + k)->Frequenza, std::to_string(20 + k));
    }
}

TEST(CAnalisiModali, PeriodKeepsFifteenDigitsOtherValuesSeven)
{
    CAnalisiModali modes;
    const double periodo = 0.123456789012345678;
    modes.Add(1, 51.123456789f, periodo, 1.5f, 2.5f, 3.5f, 45.5f, 99.99999f);
    const auto& modo = *modes.Item(1);
    EXPECT_EQ(modo.Periodo, "0.123456789012346");
    EXPECT_EQ(textio::TextToSingle(modo.Periodo), static_cast<float>(periodo));
    EXPECT_EQ(modo.Frequenza, "51.12346");
    EXPECT_EQ(modo.FattPart, "1.5");
    EXPECT_EQ(modo.MassaTotale, "2.5");
    EXPECT_EQ(modo.MassaModale, "3.5");
    EXPECT_EQ(modo.PercMassaModale, "45.5");
    EXPECT_EQ(modo.PercMassaAcc, "99.99999");
    EXPECT_EQ(textio::TextToInt16(modo.Modo), 1);
}

TEST(CAnalisiModali, ANewAnalysisAfterClearStartsAtPositionOne)
{
    CAnalisiModali modes;
    AddModes(modes, 3);
    modes.Clear();
    AddModes(modes, 2);
    EXPECT_EQ(modes.Count(), 4);
    EXPECT_EQ(modes.Item(3)->Modo, "1");
    EXPECT_EQ(modes.Item(3)->Frequenza, "21");
}

}  // namespace
