// A Single held as its text: the text is SingleToText's, the values are the text's own.
#include "textio/singletext.h"

#include "textio/numbers.h"
#include "textio/recordwriter.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <random>
#include <string>

namespace {

using textio::SingleText;

TEST(SingleText, TextIsTheSevenDigitForm)
{
    EXPECT_EQ(SingleText().Text(), "0");
    EXPECT_EQ(SingleText(123456.789f).Text(), "123456.8");
    EXPECT_EQ(SingleText(-0.000012345678f).Text(), textio::SingleToText(-0.000012345678f));
    EXPECT_EQ(SingleText(1.5e20f).Text(), textio::SingleToText(1.5e20f));
}

// The values are those of the text, not of the float it was made from.
TEST(SingleText, ValuesAreReadFromTheText)
{
    for (const float value : {0.1f, 123456.789f, -1085.4234f, 3.0e-7f, 8.589973e9f, 16777217.0f}) {
        const SingleText numero(value);
        EXPECT_EQ(numero.AsDouble(), textio::TextToDouble(textio::SingleToText(value))) << value;
        EXPECT_EQ(numero.AsSingle(), textio::TextToSingle(textio::SingleToText(value))) << value;
    }
    EXPECT_EQ(SingleText(0.1f).AsDouble(), 0.1);
    EXPECT_NE(SingleText(0.1f).AsDouble(), double(0.1f));
    EXPECT_EQ(SingleText(123456.789f).AsSingle(), 123456.8f);
}

// The value without its text is the value of its text, bit for bit, at every magnitude.
TEST(SingleText, ValuesWithoutTheTextAreTheTextsOwn)
{
    std::mt19937 random(5);
    std::uniform_int_distribution<int> binade(-20, 26);
    std::uniform_int_distribution<uint32_t> mantissa(0, (1u << 23) - 1);
    for (int i = 0; i < 200000; ++i) {
        float v = std::ldexp(1.f + static_cast<float>(mantissa(random)) / (1u << 23), binade(random));
        if (i % 4 == 0) {
            const uint32_t bits = random();
            std::memcpy(&v, &bits, sizeof v);
            if (!std::isfinite(v))
                continue;
        }
        for (const float w : {v, -v}) {
            const double fromText = textio::TextToDouble(textio::SingleToText(w));
            ASSERT_EQ(SingleText(w).AsDouble(), fromText) << std::hexfloat << w;
            ASSERT_EQ(textio::SingleTextValue(w), fromText) << std::hexfloat << w;
        }
    }
}

TEST(SingleText, WrittenInARecordAsItsQuotedText)
{
    textio::RecordWriter w;
    w.Text(SingleText(1.5f)).Integer(2).Text(SingleText(-0.000123f)).EndRecord();
    w.Text(SingleText(1.5e20f)).EndRecord();
    EXPECT_EQ(w.Bytes(), "\"1.5\",2,\"-0.000123\"\r\n\"" + textio::SingleToText(1.5e20f) + "\"\r\n");
    char text[textio::NumberTextMax];
    EXPECT_EQ(std::string(text, SingleText(123456.789f).Write(text)), "123456.8");
}

}  // namespace
