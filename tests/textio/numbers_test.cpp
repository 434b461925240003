// Number <-> text in the program's own form, whatever the C locale.
#include "textio/numbers.h"

#include <gtest/gtest.h>

#include <charconv>
#include <clocale>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <limits>
#include <random>
#include <string>
#include <vector>

namespace {

// Both texts are needed because the two widths switch form at different sizes: 12345678 has eight
// digits, so it reads "1.234568E+07" as a single and "12345678" as a double.
struct FormatCase {
    double value;
    const char* single;
    const char* dbl;
};

TEST(NumberText, FormatsLikeTheProgram)
{
    // The rows sit on both sides of each change of form. 1234567 still fits seven digits, 1e15
    // needs sixteen and so takes an exponent even as a double, and 0.0001 is plain while 0.00001
    // becomes "1E-05". Negative zero must lose its sign.
    const FormatCase cases[] = {
        {0, "0", "0"},
        {-0.0, "0", "0"},
        {1, "1", "1"},
        {-1, "-1", "-1"},
        {0.5, "0.5", "0.5"},
        {100, "100", "100"},
        {1234567, "1234567", "1234567"},
        {12345678, "1.234568E+07", "12345678"},
        {0.0001, "0.0001", "0.0001"},
        {0.00001, "1E-05", "1E-05"},
        {1e15, "1E+15", "1E+15"},
        {123456789012345, "1.234568E+14", "123456789012345"},
        {3.14159265358979, "3.141593", "3.14159265358979"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(textio::SingleToText(static_cast<float>(c.value)), c.single) << c.value;
        EXPECT_EQ(textio::DoubleToText(c.value), c.dbl) << c.value;
    }
}

TEST(NumberText, SingleRoundTripsThroughSevenDigits)
{
    // Seven digits do not identify every float (that takes nine), so the way back is compared with
    // EXPECT_FLOAT_EQ, which allows 4 units in the last place, and not with exact equality.
    for (float v : {4.5f, 12000.f, -0.001234567f, 1.0e-7f, 98765.43f, 3.4e38f}) {
        const float back = textio::TextToSingle(textio::SingleToText(v));
        EXPECT_FLOAT_EQ(back, v) << v;
    }
}

// printf's %.7G of the float's exact value, the form SingleToText must give.
std::string SevenDigitsOf(float value)
{
    // The comparison holds for -0 as well, for which printf would write "-0" where the program's
    // form is "0".
    if (value == 0)
        return "0";
    char buffer[64];
    // Widening to double is exact, so the value is rounded only once, by printf. The decimal
    // separator comes from the current C locale: this reference has a point only while no test
    // leaves another locale set.
    std::snprintf(buffer, sizeof buffer, "%.7G", static_cast<double>(value));
    return buffer;
}

TEST(NumberText, SingleTextIsTheNearestSevenDigitDecimal)
{
    std::vector<float> values;
    // Powers of ten and the floats on each side: a shortest form of 1E+n may stand for a
    // float under it (9.999999E+27), and 2^33 or 2^-30 lie where the spacing of floats is
    // coarser than the 7th digit.
    for (int n = -45; n <= 38; ++n) {
        // The range covers all of float: 1E-45 rounds to the smallest subnormal, whose neighbour
        // towards zero is 0 itself, and the neighbour above 1E+38 is still finite.
        const auto p = static_cast<float>(std::pow(10.0, n));
        for (float v : {p, std::nextafter(p, 0.f), std::nextafter(p, std::numeric_limits<float>::infinity())})
            values.insert(values.end(), {v, -v});
    }
    // The last subnormal and the values just around 1E-38 lie under the smallest normal float,
    // about 1.18E-38, where fewer significant bits are left.
    for (float v : {8589934592.f, 9999999488.f, 9.313226e-10f, 1.0e-38f, 9.999999e-39f, 1e28f, 0.1f, 1.4e-45f})
        values.push_back(v);
    // The seed is fixed and the standard defines the sequence of mt19937, so a failing value comes
    // back on the next run.
    std::mt19937 random(7);
    for (int i = 0; i < 200000; ++i) {
        const uint32_t bits = random();
        float v = 0;
        // Random bits, unlike random values, reach every exponent equally often, subnormals
        // included. An exponent of all ones is an infinity or a NaN, which printf would spell as a
        // word, so those patterns are dropped.
        std::memcpy(&v, &bits, sizeof v);
        if (std::isfinite(v))
            values.push_back(v);
    }
    for (float v : values)
        EXPECT_EQ(textio::SingleToText(v), SevenDigitsOf(v)) << std::hexfloat << v;
}

// Magnitudes from 1E-10 to under 1E+07, where the text is built from the digits directly:
// every binade from 2^-35 to 2^24, ties of the 8th digit rounding to the even neighbour,
// and the values rounding up into the next decade or into the form without exponent.
TEST(NumberText, SingleTextsFromTheirDigitsAreTheNearestSevenDigitDecimal)
{
    // The ties come in pairs that must round in opposite directions: 1234567.5 goes up and
    // 1234568.5 down, both to 1234568, while 12345.125 gives 12345.12 and 12345.375 gives
    // 12345.38. 9.9999997e-05f rounds up to 0.0001 at seven digits and so leaves the exponent
    // form.
    std::vector<float> values = {1234567.5f, 1234568.5f, 12345.125f, 12345.375f, 0.5f,   9999999.f,
                                 9999999.5f, 999999.95f, 0.00099999997f, 9.9999997e-05f, 1e-05f,
                                 9.9999995e-06f, 1e-10f, 9.999999e-11f, 3e-08f, 1.25e-07f};
    std::mt19937 random(11);
    // Binade -35 starts near 2.9E-11 and binade 23 ends under 16777216, so the values spill over
    // both ends of the range and also cross the points where the other way of writing takes over.
    std::uniform_int_distribution<int> binade(-35, 23);
    std::uniform_int_distribution<uint32_t> mantissa(0, (1u << 23) - 1);
    for (int i = 0; i < 300000; ++i) {
        // A mantissa under 2^23 converts and divides exactly, so the sum is a float in [1, 2) with
        // just the drawn bits, and ldexp only moves its exponent. The distributions are not fixed
        // by the standard as the engine is, so another library may draw other values.
        const float v = std::ldexp(1.f + static_cast<float>(mantissa(random)) / (1u << 23), binade(random));
        values.insert(values.end(), {v, -v});
    }
    for (float v : values)
        EXPECT_EQ(textio::SingleToText(v), SevenDigitsOf(v)) << std::hexfloat << v;
}

// The writers' form of the texts: the same characters, ending where the text ends.
TEST(NumberText, WrittenTextsAreTheTexts)
{
    // The result of each write bounds the string that is built, so the comparison neither needs
    // nor looks for a terminating NUL in the buffer.
    for (float v : {0.f, -0.f, 1.5f, -0.000123f, 3.4e38f, 1e-45f, 12345678.f}) {
        char text[textio::NumberTextMax];
        EXPECT_EQ(std::string(text, textio::WriteSingleText(text, v)), textio::SingleToText(v)) << v;
        EXPECT_EQ(std::string(text, textio::WriteDoubleText(text, v)), textio::DoubleToText(v)) << v;
    }
    // The lowest value is written as a subtraction because 2147483648 does not fit an int, so
    // negating that literal would give a wider type.
    for (int32_t v : {0, -1, 2147483647, -2147483647 - 1}) {
        char text[textio::NumberTextMax];
        EXPECT_EQ(std::string(text, textio::WriteIntegerText(text, v)), textio::IntegerToText(v)) << v;
    }
    char text[textio::NumberTextMax];
    // Sign, fifteen digits, point and a three-digit exponent make 22 characters, which
    // NumberTextMax has to hold.
    EXPECT_EQ(std::string(text, textio::WriteDoubleText(text, -1.23456789012345e-300)), "-1.23456789012345E-300");
}

TEST(NumberText, ItalianLocaleDoesNotChangeTheSeparator)
{
    // The locale is set for the whole process. A null result means that nothing was changed, so
    // the skip has nothing to restore.
    const char* italian = std::setlocale(LC_ALL, "it_IT.UTF-8");
    if (italian == nullptr)
        GTEST_SKIP() << "it_IT.UTF-8 locale not installed";
    EXPECT_EQ(textio::SingleToText(0.5f), "0.5");
    EXPECT_DOUBLE_EQ(textio::TextToDouble("2.25"), 2.25);
    EXPECT_FALSE(textio::ParseNumber("2,25").has_value());
    // The checks above are EXPECTs, which go on after a failure, so this line is still reached.
    // Without it, printf in later tests would write a comma.
    std::setlocale(LC_ALL, "C");
}

// Plain decimals of every length around 15 characters, signs and zeros included: the value is
// the one from_chars reads, to the bit (-0 stays negative).
TEST(NumberText, PlainDecimalsReadAsFromCharsReadsThem)
{
    std::mt19937 random(15);
    for (int round = 0; round < 100000; ++round) {
        std::string text = random() % 3 == 0 ? "-" : "";
        // A digit is 0 about four times in ten, which makes leading zeros common and lets all-zero
        // texts such as "-0" turn up. With up to nine digits on each side of the point, the
        // lengths run to 18, past the 15 digits a double always keeps.
        for (std::size_t whole = 1 + random() % 9; whole > 0; --whole)
            text += static_cast<char>('0' + (random() % 3 == 0 ? 0 : random() % 10));
        if (random() % 4 != 0) {
            text += '.';
            for (std::size_t decimals = 1 + random() % 9; decimals > 0; --decimals)
                text += static_cast<char>('0' + random() % 10);
        }
        double expected = 0;
        ASSERT_EQ(std::from_chars(text.data(), text.data() + text.size(), expected).ec, std::errc()) << text;
        const auto value = textio::ParseNumber(text);
        ASSERT_TRUE(value.has_value()) << text;
        // The bytes are compared because == takes -0 and 0 as equal and would miss a lost sign.
        EXPECT_EQ(std::memcmp(&*value, &expected, sizeof expected), 0) << text << " " << *value << " " << expected;
    }
    // One digit on either side of the point is enough, so only "1." and ".5" are numbers here. The
    // std::string makes the comparison one of characters and not of pointers.
    for (const char* text : {"1.", ".5", "-", "-.", "1..5", "1.5.", "--1", "1-"})
        EXPECT_EQ(textio::ParseNumber(text).has_value(), std::string(text) == "1." || std::string(text) == ".5") << text;
}

TEST(NumberText, ParsesOnlyWholeNumbers)
{
    // Blanks around the number and a leading plus are allowed, though from_chars itself refuses
    // both. In the other direction, "nan" and "inf" are words from_chars would read and
    // ParseNumber must refuse.
    EXPECT_DOUBLE_EQ(*textio::ParseNumber("  -12.5 "), -12.5);
    EXPECT_DOUBLE_EQ(*textio::ParseNumber("+3"), 3);
    EXPECT_DOUBLE_EQ(*textio::ParseNumber("1.5E+07"), 1.5e7);
    for (const char* bad : {"", " ", "abc", "12abc", "1,5", "--1", "nan", "inf"})
        EXPECT_FALSE(textio::ParseNumber(bad).has_value()) << bad;
    EXPECT_THROW(textio::TextToDouble("x"), textio::ConversionError);
    // 1E+300 is a valid double, so the text is a number and the failure is one of range, not of
    // conversion.
    EXPECT_THROW(textio::TextToSingle("1E+300"), textio::OverflowError);
}

TEST(Rounding, HalvesGoToTheEvenNeighbour)
{
    const std::pair<double, int> cases[] = {{12.5, 12}, {13.5, 14}, {2.5, 2}, {3.5, 4},
                                            {-0.5, 0},  {-1.5, -2}, {1.4, 1}, {32767.4, 32767}};
    for (auto [value, expected] : cases)
        EXPECT_EQ(textio::RoundToInt16(value), expected) << value;
}

TEST(Rounding, SixteenBitRangeIsChecked)
{
    EXPECT_EQ(textio::RoundToInt16(-32768.0), -32768);
    // The range applies to the rounded value: 32767.5 is a tie, goes to the even 32768 and is out,
    // while 32767.4 rounds to 32767 and fits.
    EXPECT_THROW(textio::RoundToInt16(32767.5), textio::OverflowError);
    EXPECT_THROW(textio::RoundToInt16(-32769), textio::OverflowError);
    EXPECT_THROW(textio::RoundToInt16(std::nan("")), textio::OverflowError);
    EXPECT_EQ(textio::RoundToInt32(40000.5), 40000);
}

TEST(NumberText, IntegersAsPlainDigits)
{
    EXPECT_EQ(textio::IntegerToText(0), "0");
    EXPECT_EQ(textio::IntegerToText(-32768), "-32768");
    EXPECT_EQ(textio::IntegerToText(2147483647), "2147483647");
    EXPECT_EQ(textio::TextToInt32(" 40000 "), 40000);
    EXPECT_EQ(textio::TextToInt32("2.5"), 2);
    EXPECT_THROW(textio::TextToInt32("3E+09"), textio::OverflowError);
}

TEST(NumberText, IntegerTextsInEveryForm)
{
    const std::pair<const char*, int> cases[] = {{"007", 7},   {"-0", 0},    {" -12 ", -12}, {"+5", 5},
                                                 {"32767", 32767}, {"-32768", -32768}, {"1E+02", 100},
                                                 {"3.5", 4},   {"-2.5", -2}};
    for (auto [text, expected] : cases)
        EXPECT_EQ(textio::TextToInt16(text), expected) << text;
    // The twenty nines do not fit 64 bits either, and must still count as a number out of range
    // and not as a text that is no number.
    for (const char* beyond : {"32768", "-32769", "99999999999999999999"})
        EXPECT_THROW(textio::TextToInt16(beyond), textio::OverflowError) << beyond;
    for (const char* bad : {"", "12-", "1 2", "0x10"})
        EXPECT_THROW(textio::TextToInt16(bad), textio::ConversionError) << bad;
}

// The stored form of a text read through a Single.
std::string SingleFormOf(std::string_view text)
{
    // Narrowing is only defined for values that a float can hold, so the callers pass texts within
    // that range. This is the reference for LeadingSingleText, always by way of a conversion.
    return textio::SingleToText(static_cast<float>(textio::LeadingNumber(text)));
}

// True is a promise that the text equals what SingleToText would write, but false promises
// nothing: "0.01" and "1E+07" are refused though they are their own stored form. Not every
// seven-digit text has a float of its own: "0.0009876545" comes back as "0.0009876546", so it must
// be refused.
TEST(SingleText, TextsInTheirStoredFormNeedNoConversion)
{
    for (const char* text : {"0", "1", "-1", "250", "87.5", "-0.25", "0.1", "1234567", "9999999",
                             "123456.7", "3.141593", "0.0009876543", "1000"})
        EXPECT_TRUE(textio::IsSingleText(text)) << text;
    // Not the stored form, or one only a conversion can tell.
    for (const char* text : {"", "-0", "+1", " 1", "1 ", "01", "1.50", "1.", ".5", "1e3", "1E+07", "1E-05",
                             "12345678", "1.2345678", "0.00001", "abc", "0.0009876545", "0.01", "0.0001"})
        EXPECT_FALSE(textio::IsSingleText(text)) << text;
}

// At the edges of 7 significant digits, of the plain range and of the text's shape.
TEST(SingleText, TheEdgesOfTheStoredForm)
{
    const std::pair<const char*, bool> cases[] = {
        {"9999999", true},       {"-9999999", true},       {"10000000", false},     {"16777216", false},
        {"0.0001234567", true},  {"-0.0001234567", true},  {"0.00012345678", false}, {"0.0009999999", true},
        {"0.000123456", true},   {"0.00099999995", false}, {"0.001", true},         {"1.000001", true},
        {"1.0000001", false},    {"1234567.1", false},     {"8388607.5", false},    {"99999.99", true},
        {"0.1000001", true},     {"0.0999999", true},      {"-0.5", true},          {"0.00", false},
        {"-0.0", false},         {"00.5", false},          {"-.5", false},          {"--1", false},
        {"1-", false},           {"1.2.3", false},         {"4.5E+07", false},      {"1.5 ", false},
        {"8.387999", true},      {"838.8607", true},       {"9.81", true},          {"0.00999999", true},
    };
    for (auto [text, stored] : cases) {
        EXPECT_EQ(textio::IsSingleText(text), stored) << text;
        // This must hold for refused texts too, where the number at the start is converted:
        // "1.2.3" gives "1.2" and "--1" gives "0".
        EXPECT_EQ(textio::LeadingSingleText(text), SingleFormOf(text)) << text;
    }
}

// Every text of up to 8 digits, at every decimal place of the plain range: a text the check
// accepts is its own stored form, and most texts of up to 6 digits are accepted.
TEST(SingleText, AnAcceptedTextIsItsOwnStoredForm)
{
    std::mt19937 random(7);
    int accepted = 0;
    int sixDigits = 0;
    for (int i = 0; i < 200000; ++i) {
        const auto digits = static_cast<std::size_t>(1 + random() % 8);
        // The first digit is never 0, so the length of the significand is its count of significant
        // digits.
        std::string significand = std::to_string(1 + random() % 9);
        while (significand.size() < digits)
            significand += static_cast<char>('0' + random() % 10);
        // The place runs from -4 to 11. With the digits 1234, -2 gives "0.001234", 2 gives
        // "12.34", and 4 or more gives "1234" without padding zeros.
        const int point = static_cast<int>(random() % 16) - 4;  // digits before the point
        std::string text = random() % 2 ? "-" : "";
        if (point <= 0) {
            text += "0.";
            text.append(static_cast<std::size_t>(-point), '0');
            text += significand;
        } else if (static_cast<std::size_t>(point) < digits) {
            text.append(significand, 0, static_cast<std::size_t>(point));
            text += '.';
            text.append(significand, static_cast<std::size_t>(point));
        } else {
            text += significand;
        }
        const bool same = SingleFormOf(text) == text;
        if (textio::IsSingleText(text)) {
            ++accepted;
            ASSERT_TRUE(same) << text << " -> " << SingleFormOf(text);
        }
        sixDigits += digits <= 6 && same;
        EXPECT_EQ(textio::LeadingSingleText(text), SingleFormOf(text)) << text;
    }
    // A check that refused everything would pass the loop, so this sets a floor. It is a loose
    // one, since accepted also counts texts of seven digits.
    EXPECT_GT(accepted, sixDigits * 9 / 10);
}

TEST(SingleText, OtherTextsTakeTheirStoredForm)
{
    const std::pair<const char*, const char*> cases[] = {
        {"1.50", "1.5"}, {"12.5 cm", "12.5"}, {"abc", "0"}, {"-0", "0"}, {"1e3", "1000"}, {"0.01", "0.01"},
        {"1.2345678", "1.234568"}, {"0.00001", "1E-05"}, {"99999999", "1E+08"}, {"0.0009876545", "0.0009876546"}};
    for (auto [text, stored] : cases)
        EXPECT_EQ(textio::LeadingSingleText(text), stored) << text;
    // 1E+39 fits a double but lies over the largest float, about 3.4E+38.
    EXPECT_THROW(textio::LeadingSingleText("1E+39"), textio::OverflowError);
}

TEST(SingleText, TheStoredFormIsTakenAsItStandsWithoutACopy)
{
    std::string storage = "untouched";
    const std::string_view stored = "176.5";
    const std::string_view same = textio::LeadingSingleText(stored, storage);
    // Equal pointers prove that the view returned is the caller's own text. When a conversion is
    // needed, the view points into storage instead, and so holds only as long as storage is alive
    // and unchanged.
    EXPECT_EQ(same.data(), stored.data());
    EXPECT_EQ(same, "176.5");
    EXPECT_EQ(storage, "untouched");

    const std::string_view made = textio::LeadingSingleText("1.50 cm", storage);
    EXPECT_EQ(made.data(), storage.data());
    EXPECT_EQ(made, "1.5");
    EXPECT_THROW(textio::LeadingSingleText("1E+39", storage), textio::OverflowError);
}

TEST(NumberText, FixedMaskWithAPointAndNoMinusZero)
{
    // The sign is decided after rounding: -0.0004 becomes "0.000", but -0.0006 keeps its minus as
    // "-0.001". Unlike the stored form, trailing zeros stay.
    const std::pair<double, const char*> cases[] = {
        {0, "0.000"},         {100, "100.000"},       {-150, "-150.000"},  {2.5, "2.500"},
        {-50000, "-50000.000"}, {353.55339, "353.553"}, {0.0004, "0.000"},   {-0.0004, "0.000"},
        {-3e-9, "0.000"},     {0.0006, "0.001"},      {-0.0006, "-0.001"}, {1234567.25, "1234567.250"},
    };
    for (const auto& [value, text] : cases)
        EXPECT_EQ(textio::FixedToText(value, 3), text) << value;
    EXPECT_EQ(textio::FixedToText(-1.5, 0), "-2");
}

TEST(LeadingNumber, TakesTheNumberAtTheStart)
{
    // A text without a number gives 0 and no error, unlike TextToDouble. An exponent without
    // digits is left out, so "3E+" is 3, and a value too small for a double becomes 0, while one
    // too large throws.
    const std::pair<const char*, double> cases[] = {
        {"0.75", 0.75},   {"  12.5 cm", 12.5}, {"\t-3", -3},      {"+4", 4},
        {".5", 0.5},      {"-.25x", -0.25},    {"7.", 7},          {"1.2.3", 1.2},
        {"1.5E+07", 1.5e7}, {"2e-3", 0.002},   {"3E", 3},          {"3E+", 3},
        {"4 5", 4},       {"1,5", 1},          {"", 0},            {"   ", 0},
        {"abc", 0},       {"-", 0},            {".", 0},           {"E5", 0},
        {"1E-400", 0},    {"0.5E-999", 0},
    };
    for (auto [text, expected] : cases)
        EXPECT_DOUBLE_EQ(textio::LeadingNumber(text), expected) << '"' << text << '"';
}

TEST(LeadingNumber, HugeNumbersOverflow)
{
    EXPECT_THROW(textio::LeadingNumber("1E+400"), textio::OverflowError);
    EXPECT_THROW(textio::LeadingNumber("-" + std::string(400, '9')), textio::OverflowError);
}

TEST(LeadingNumber, IgnoresTheItalianLocale)
{
    if (std::setlocale(LC_ALL, "it_IT.UTF-8") == nullptr)
        GTEST_SKIP() << "it_IT.UTF-8 locale not installed";
    EXPECT_DOUBLE_EQ(textio::LeadingNumber("0.85"), 0.85);
    // The comma ends the number even where the locale uses it as separator, so only the 0 before
    // it is read.
    EXPECT_DOUBLE_EQ(textio::LeadingNumber("0,85"), 0);
    std::setlocale(LC_ALL, "C");
}

}  // namespace

TEST(FixedToText, TwoDecimalsWithAPointAndNoNegativeZero)
{
    struct Caso {
        double valore;
        const char* atteso;
    };
    // Naming Caso in each element gives the list a type to deduce, which bare braces would not.
    // 1.05f widens to slightly under 1.05 and must still give "1.05".
    for (const auto& c : {Caso{1.5, "1.50"}, Caso{0, "0.00"}, Caso{1.05f, "1.05"}, Caso{-0.001, "0.00"},
                          Caso{-2.346, "-2.35"}, Caso{1234567.891, "1234567.89"}})
        EXPECT_EQ(textio::FixedToText(c.valore, 2), c.atteso) << c.valore;
}
