// Applied loads: every number is held as the program's text form of a single.
#include "model/caricoaste.h"
#include "freshmodel.h"
#include "textio/numbers.h"
#include "nomicasi.h"

namespace {

using CaricoAsteTest = FreshModel;

TEST_F(CaricoAsteTest, AddStoresEveryValueAsTextWithoutKey)
{
    CaricoAste carichi;
    // With no key given the load can be reached by position only. The empty text in IDCHIAVE does
    // not count as a key, so looking it up throws.
    const auto carico = carichi.Add("3", 0, -1, 0, 0, 100);
    EXPECT_EQ(carichi.Count(), 1);
    EXPECT_EQ(carico->TipoCarico, "3");
    EXPECT_EQ(carico->N, "0");
    EXPECT_EQ(carico->Ecc, "-1");
    EXPECT_EQ(carico->M, "0");
    EXPECT_EQ(carico->QOrtog, "0");
    EXPECT_EQ(carico->IncidenzaSolaio, "100");
    EXPECT_EQ(carico->IDCHIAVE, "");
    EXPECT_EQ(carichi.Item(1), carico);
    EXPECT_THROW(carichi.Item(""), ModelError);
}

TEST_F(CaricoAsteTest, EachNumberGoesToItsOwnField)
{
    CaricoAste carichi;
    // Five different numbers in a row make any swap of fields visible.
    const auto carico = carichi.Add("12", 1.5f, 2.5f, 3.5f, 4.5f, 5.5f, "k");
    EXPECT_EQ(carico->N, "1.5");
    EXPECT_EQ(carico->Ecc, "2.5");
    EXPECT_EQ(carico->M, "3.5");
    EXPECT_EQ(carico->QOrtog, "4.5");
    EXPECT_EQ(carico->IncidenzaSolaio, "5.5");
    EXPECT_EQ(carico->IDCHIAVE, "k");
    EXPECT_EQ(carichi.Item("k"), carico);
}

// A number to store and the exact text that must be held for it.
struct TextCase {
    float value;
    const char* text;
    const char* nome = "";
};

class CaricoAsteText : public CaricoAsteTest, public ::testing::WithParamInterface<TextCase> {};

TEST_P(CaricoAsteText, NumberHeldWithAtMostSevenDigitsAndReadBack)
{
    CaricoAste carichi;
    // The value goes through the last number of Add; the other fields stay 0. Reading back is
    // compared with the expected text and not with the original number, since digits beyond the
    // seventh are lost: 1234.5678 comes back as 1234.568.
    const auto carico = carichi.Add("1", 0, 0, 0, 0, GetParam().value);
    EXPECT_EQ(carico->IncidenzaSolaio, GetParam().text);
    EXPECT_FLOAT_EQ(textio::TextToSingle(carico->IncidenzaSolaio),
                    textio::TextToSingle(GetParam().text));
}

// The last number has nine digits before the decimal point, more than the seven kept, so its text
// switches to an exponent: 1.234568E+08. The third fits and is only rounded.
INSTANTIATE_TEST_SUITE_P(Values, CaricoAsteText,
                         ::testing::Values(TextCase{0.5f, "0.5", "Fraction"},
                                           TextCase{-1, "-1", "Negative"},
                                           TextCase{1234.5678f, "1234.568", "RoundedToSevenDigits"},
                                           TextCase{123456789.0f, "1.234568E+08", "ExponentBeyondSevenDigits"}),
                         PerNome());

}  // namespace
