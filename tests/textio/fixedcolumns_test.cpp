// Fixed-column fields of the shipped tables.
#include "textio/fixedcolumns.h"
#include "textio/numbers.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

// Cuts fields out of literal lines with FixedField, giving a start column counted from 1 and a
// width, and compares the trimmed text. The last test passes such fields on to LeadingNumber, as a
// table row is read.
TEST(FixedField, CutsAndTrims)
{
    const char* line = "ab  cd efgh";
    struct Case {
        int start;
        int width;
        const char* expected;
    };
    // Width 4 from column 3 covers two blanks and "cd", so only "cd" remains. A field running past
    // the end is cut short; one wholly beyond it is empty.
    const Case cases[] = {
        {1, 2, "ab"}, {1, 4, "ab"},  {3, 4, "cd"},  {5, 0, ""},  {8, 10, "efgh"},
        {11, 1, "h"}, {12, 3, ""},   {40, 2, ""},   {1, 11, "ab  cd efgh"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(textio::FixedField(line, c.start, c.width), c.expected) << c.start << "," << c.width;
}

TEST(FixedField, CountsCharactersNotBytes)
{
    // In UTF-8 each accented letter takes two bytes, so counting bytes would put column 5 on "ì"
    // instead of "1".
    EXPECT_EQ(textio::FixedField("àèì 12", 5, 2), "12");
    EXPECT_EQ(textio::FixedField("àèì 12", 2, 1), "è");
}

TEST(FixedField, RejectsColumnsBeforeTheFirst)
{
    EXPECT_THROW(textio::FixedField("abc", 0, 1), std::out_of_range);
    EXPECT_THROW(textio::FixedField("abc", 1, -1), std::out_of_range);
}

TEST(FixedField, ReadsATableRowWithItsLeadingNumbers)
{
    // Values in fields of 4 characters from the columns 4, 10, 16, 22 and 28.
    const char* row = " 5 1.00  0.74  0.59  0.44  0.33";
    const int columns[] = {4, 10, 16, 22, 28};
    const double expected[] = {1.00, 0.74, 0.59, 0.44, 0.33};
    for (int i = 0; i < 5; ++i)
        EXPECT_DOUBLE_EQ(textio::LeadingNumber(textio::FixedField(row, columns[i], 4)), expected[i]);
    // A field without digits reads as zero, not as an error.
    EXPECT_DOUBLE_EQ(textio::LeadingNumber(textio::FixedField("    --  ", 4, 4)), 0);
}

}  // namespace
