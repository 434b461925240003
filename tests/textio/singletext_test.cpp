// A Single held as its text: the text is SingleToText's, the values are the text's own.
#include "textio/singletext.h"

#include "textio/numbers.h"

#include <gtest/gtest.h>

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

}  // namespace
