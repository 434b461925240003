// Windows-1252 <-> UTF-8 at the file boundary.
#include "textio/cp1252.h"

#include <gtest/gtest.h>

#include <random>
#include <string>

namespace {

// All 256 values travel in one string, so a byte with no printable character, such as 0x81, must
// also decode to something that encodes back to that byte alone. Two bytes sharing one character
// would break the comparison.
TEST(Cp1252, EveryByteSurvivesTheRoundTrip)
{
    std::string all;
    // The counter is an int because an unsigned char would wrap from 255 to 0 and the loop would
    // not end.
    for (int b = 0; b < 256; ++b)
        all += static_cast<char>(b);
    const std::string utf8 = textio::Cp1252ToUtf8(all);
    EXPECT_EQ(textio::Utf8ToCp1252(utf8), all);
}

TEST(Cp1252, BytesMapToTheirCharacters)
{
    // The byte is an unsigned char so that 0xE0 fits the braces without narrowing and is printed
    // by int(byte) as 224, not as a negative number.
    const std::pair<unsigned char, const char*> cases[] = {
        {'A', "A"},          {0xE0, "à"},          {0xE8, "è"},          {0xE9, "é"},
        {0xF9, "ù"},         {0xB0, "°"},          {0xA0, "\u00A0"},     {0xFF, "ÿ"},
        {0x80, "€"},         {0x85, "…"},          {0x92, "\u2019"},     {0x96, "\u2013"},
        {0x8A, "Š"},         {0x9F, "Ÿ"},          {0x81, "\u0081"},     {0x9D, "\u009D"},
    };
    for (auto [byte, utf8] : cases) {
        const std::string one(1, static_cast<char>(byte));
        EXPECT_EQ(textio::Cp1252ToUtf8(one), utf8) << int(byte);
        EXPECT_EQ(textio::Utf8ToCp1252(utf8), one) << int(byte);
    }
    // Eight bytes of UTF-8 become seven, as the two of the accented letter shrink to one.
    EXPECT_EQ(textio::Utf8ToCp1252("Qualità"), "Qualit\xE0");
}

// Byte by byte, one call each.
std::string DecodedByteByByte(const std::string& bytes)
{
    std::string utf8;
    // The view covers only the local c, so the decoder sees no neighbour. Joining the pieces gives
    // the right text because a Windows-1252 byte is a whole character.
    for (char c : bytes)
        utf8 += textio::Cp1252ToUtf8(std::string_view(&c, 1));
    return utf8;
}

TEST(Cp1252, WholeTextsDecodeAsTheirBytesOneByOne)
{
    // ASCII texts of every length with at most one high byte anywhere, and one byte at a time.
    std::mt19937 random(1252);
    // Lengths run from 0 to 89. Rounds divisible by 3 stay pure ASCII, and the others get one byte
    // from 0x80 up, at any position. The fixed seed repeats the same texts on every run.
    for (int round = 0; round < 3000; ++round) {
        std::string bytes(random() % 90, '\0');
        for (char& c : bytes)
            c = static_cast<char>(random() % 0x80);
        if (!bytes.empty() && round % 3 != 0)
            bytes[random() % bytes.size()] = static_cast<char>(0x80 + random() % 0x80);
        const std::string expected = DecodedByteByByte(bytes);
        EXPECT_EQ(textio::Cp1252ToUtf8(std::string_view(bytes)), expected) << round;
        // A copy is given away, so the moved string can be compared with the same expected text as
        // the view.
        std::string taken = bytes;
        EXPECT_EQ(textio::Cp1252ToUtf8(std::move(taken)), expected) << round;
    }
    std::string all;
    // Runs of 0 to 36 letters separate the bytes: 255 % 37 is 33, so 0xFF follows 33 letters,
    // while 222 % 37 is 0 and 0xDE comes right after 0xDF.
    for (int b = 255; b >= 0; --b)
        all += std::string(static_cast<std::size_t>(b % 37), 'a') + static_cast<char>(b);
    std::string taken = all;
    EXPECT_EQ(textio::Cp1252ToUtf8(std::move(taken)), DecodedByteByByte(all));
    EXPECT_EQ(textio::Utf8ToCp1252(textio::Cp1252ToUtf8(all)), all);
}

TEST(Cp1252, CharactersOutsideThePageBecomeQuestionMarks)
{
    // A well-formed character costs one mark however many bytes it takes. U+0080 cannot become
    // byte 0x80, which would read back as the euro sign.
    const std::pair<const char*, const char*> cases[] = {
        {"Ω", "?"},
        {"a→b", "a?b"},
        {"\U0001F600x", "?x"},   // one mark for a four-byte character
        {"\u0080", "?"},         // a C1 control the page gives to the euro sign
        {"\u0100", "?"},
    };
    for (auto [utf8, expected] : cases)
        EXPECT_EQ(textio::Utf8ToCp1252(utf8), expected) << utf8;
}

TEST(Cp1252, InvalidUtf8BecomesQuestionMarks)
{
    // Unlike a valid character outside the page, a malformed sequence costs a mark for each of its
    // bytes: F4 90 80 80 would be U+110000 and gives four. After C3 without its continuation, the
    // x is kept.
    const std::pair<std::string, std::string> cases[] = {
        {"\x80", "?"},                  // stray continuation byte
        {"a\xC3", "a?"},                // sequence cut short at the end
        {"\xC3x", "?x"},                // lead byte without its continuation
        {"\xC0\x80", "??"},             // overlong NUL
        {"\xE0\x80\xAF", "???"},        // overlong '/'
        {"\xED\xA0\x80", "???"},        // surrogate
        {"\xF4\x90\x80\x80", "????"},   // beyond U+10FFFF
        {"\xFF\xFE", "??"},
    };
    for (const auto& [utf8, expected] : cases)
        EXPECT_EQ(textio::Utf8ToCp1252(utf8), expected);
}

TEST(Cp1252, RandomBytesAsUtf8NeverGrow)
{
    std::mt19937 random(1252);
    for (int round = 0; round < 2000; ++round) {
        std::string junk(random() % 40, '\0');
        for (char& c : junk)
            c = static_cast<char>(random());
        const std::string out = textio::Utf8ToCp1252(junk);
        // One byte at most comes out for each byte read, whether it is kept, merged into a
        // character or replaced by a mark.
        EXPECT_LE(out.size(), junk.size());
        // Whatever the junk was, the output is plain Windows-1252, so decoding and encoding it
        // again must change nothing.
        EXPECT_EQ(textio::Utf8ToCp1252(textio::Cp1252ToUtf8(out)), out);
    }
}

}  // namespace
