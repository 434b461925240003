// The pier checks: numbers held as text and the order of the sections per load condition.
#include "model/cdcmaschi.h"
#include "model/modelerror.h"
#include "textio/numbers.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Adds a check whose numbers other than N1 and d1 are 0.
void AddCheck(CdcMaschi& checks, int16_t cdc, const std::string& section, float N1 = 0,
              float d1 = 0)
{
    // The arguments go by position: eighteen numbers come before the spectrum and three after it.
    // N1 and d1 are the first two of the eighteen.
    checks.Add(cdc, section, N1, d1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, "STU", 0,
               0, 0);
}

TEST(CdcMaschi, NumbersComeBackFromTheirTexts)
{
    CdcMaschi checks;
    AddCheck(checks, 2, "Testa", 12000, 4.5f);
    const auto& check = *checks.Item(1);
    EXPECT_EQ(check.N1.Text(), "12000");
    // The text is the stored form, so both it and the number read from it are checked.
    EXPECT_EQ(textio::TextToSingle(check.N1.Text()), 12000.0f);
    EXPECT_EQ(textio::TextToSingle(check.d1.Text()), 4.5f);
    EXPECT_EQ(check.CdcM, 2);
    EXPECT_EQ(check.Sezione(), "Testa");
    EXPECT_EQ(check.Spettro(), "STU");
}

TEST(CdcMaschi, ValuesKeepSevenSignificantDigits)
{
    CdcMaschi checks;
    AddCheck(checks, 1, "Piede", 123456.789f, -0.000012345678f);
    // Seven digits are counted from the first significant one and not from the decimal point:
    // 123456.789 keeps one decimal, while -0.000012345678 still keeps 1.234568 with its exponent.
    EXPECT_EQ(checks.Item(1)->N1.Text(), "123456.8");
    EXPECT_EQ(textio::TextToSingle(checks.Item(1)->d1.Text()), -1.234568e-05f);
}

TEST(CdcMaschi, EachArgumentReachesThePropertyOfItsName)
{
    CdcMaschi checks;
    // The numbers run from 1 to 21 in the order of the arguments, so each text names the position
    // it came from.
    checks.Add(7, "Mezzeria", 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18,
               "SLD", 19, 20, 21);
    const auto& c = *checks.Item(1);
    // The pointers follow the order of Add's numbers, not that of the class. The last three are
    // the ones passed after the spectrum.
    const CdcMaschio::Numero* inOrder[] = {&c.N1, &c.d1,  &c.es1, &c.N2,      &c.d2, &c.es2, &c.es,
                                           &c.ea, &c.M,   &c.Mv,  &c.ev,      &c.e1, &c.e2,  &c.e3,
                                           &c.Mfi, &c.CoeffFi, &c.Nd, &c.Nrd, &c.WMaschio,
                                           &c.WSismaSLU, &c.WVertSismaSLU};
    for (int i = 0; i < 21; ++i)
        EXPECT_EQ(inOrder[i]->Text(), std::to_string(i + 1)) << "argument " << i + 3;
    EXPECT_EQ(c.CdcM, 7);
    EXPECT_EQ(c.Sezione(), "Mezzeria");
    EXPECT_EQ(c.Spettro(), "SLD");
}

TEST(CdcMaschi, SectionsOfConditionCStandAtThreeCMinusTwoToThreeC)
{
    CdcMaschi checks;
    // The positions depend wholly on this order of insertion: conditions outside, the three
    // sections inside, top to bottom.
    for (int16_t cdc = 1; cdc <= 2; ++cdc)
        for (const char* section : {"Testa", "Mezzeria", "Piede"})
            AddCheck(checks, cdc, section);
    ASSERT_EQ(checks.Count(), 6);
    // Condition 2 takes positions 3·2 - 2 = 4, 5 and 6. Code that finds a section by this formula
    // would read another condition if one check were skipped or added out of turn.
    for (int32_t c = 1; c <= 2; ++c) {
        EXPECT_EQ(checks.Item(3 * c - 2)->Sezione(), "Testa");
        EXPECT_EQ(checks.Item(3 * c - 1)->Sezione(), "Mezzeria");
        EXPECT_EQ(checks.Item(3 * c)->Sezione(), "Piede");
        for (int32_t k = 3 * c - 2; k <= 3 * c; ++k)
            EXPECT_EQ(checks.Item(k)->CdcM, c);
    }
}

TEST(CdcMaschi, AnEmptyKeyStoresWithoutKey)
{
    CdcMaschi checks;
    AddCheck(checks, 1, "Testa");
    EXPECT_EQ(checks.Count(), 1);
    // The text "1" is looked up as a key and not as a position, so it fails although a check
    // stands at position 1.
    EXPECT_THROW(checks.Item("1"), ModelError);
}

// A condition read from a project file may name any spectrum: its text comes back as given.
TEST(CdcMaschi, AnyTextOfSectionAndSpectrumComesBack)
{
    CdcMaschi checks;
    // Lower case and the trailing blank must both survive; trimming or matching against known
    // names would change the text on the way back to the file.
    checks.Add(1, "Sezione a mano", 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, "slu ", 0, 0, 0);
    checks.Add(2, "", 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, "SLU", 0, 0, 0);
    EXPECT_EQ(checks.Item(1)->Sezione(), "Sezione a mano");
    EXPECT_EQ(checks.Item(1)->Spettro(), "slu ");
    EXPECT_EQ(checks.Item(2)->Sezione(), "");
    EXPECT_EQ(checks.Item(2)->Spettro(), "SLU");
    // Two checks are stored, so position 3 is the first one past the end.
    EXPECT_THROW(checks.Item(3), ModelError);
    // A check made without Add answers with empty texts.
    EXPECT_EQ(CdcMaschio().Sezione(), "");
    EXPECT_EQ(CdcMaschio().Spettro(), "");
    checks.Clear();
    EXPECT_EQ(checks.Count(), 0);
}

}  // namespace
