// The scans that look at many bytes at a time find what a byte-by-byte look finds, wherever
// it lies in the blocks and whatever bytes surround it.
#include "textio/scan.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <string_view>

namespace {

// Bytes that look like the ones searched for in part (same low bits, high bit set) among them.
const std::string kBytes = std::string("\r\n\",ab 1\t") + "\x8D\x8A\xA2\xAC\x80\xFF\x0C\x0E\x2B\x21" + '\0';

std::string RandomText(std::mt19937& random, std::size_t size, int spread)
{
    std::string text(size, 'x');
    for (char& c : text)
        if (static_cast<int>(random() % 100) < spread)
            c = kBytes[random() % kBytes.size()];
    return text;
}

std::size_t ByteByByte(std::string_view text, std::size_t pos, std::string_view bytes)
{
    while (pos < text.size() && bytes.find(text[pos]) == std::string_view::npos)
        ++pos;
    return pos;
}

TEST(Scan, FindsTheFirstOfTheBytesFromEveryStart)
{
    std::mt19937 random(1252);
    for (int round = 0; round < 400; ++round) {
        // From none to many of the searched bytes, in texts shorter and longer than the blocks.
        const std::string text = RandomText(random, random() % 80, round % 5 * 5);
        for (std::size_t pos = 0; pos <= text.size(); ++pos) {
            ASSERT_EQ(textio::FindLineEnd(text, pos), ByteByByte(text, pos, "\r\n")) << round << " " << pos;
            ASSERT_EQ((textio::FindAny<'"', '\r', '\n'>(text, pos)), ByteByByte(text, pos, "\"\r\n")) << round;
            ASSERT_EQ((textio::FindAny<',', '\r', '\n'>(text, pos)), ByteByByte(text, pos, ",\r\n")) << round;
        }
    }
}

TEST(Scan, AViewEndsTheSearchWhereItEnds)
{
    // The byte after the view is never looked at as part of it.
    const std::string text = "0123456789abcdef0123456789\r\n";
    for (std::size_t size = 0; size <= 26; ++size)
        EXPECT_EQ(textio::FindLineEnd(std::string_view(text).substr(0, size), 0), size);
    EXPECT_EQ(textio::FindLineEnd(text, 0), 26u);
    EXPECT_EQ(textio::FindLineEnd(text, 27), 27u);
    EXPECT_EQ(textio::FindLineEnd(text, 28), 28u);
}

TEST(Scan, EveryByteIsOfItsOwnClassOnly)
{
    for (int byte = 0; byte < 256; ++byte) {
        const char c = static_cast<char>(byte);
        EXPECT_EQ(textio::IsOf(c, textio::Blank), c == ' ' || c == '\t') << byte;
        EXPECT_EQ(textio::IsOf(c, textio::LineEnd), c == '\r' || c == '\n') << byte;
        EXPECT_EQ(textio::IsOf(c, textio::Comma), c == ',') << byte;
        EXPECT_EQ(textio::IsOf(c, textio::Quote), c == '"') << byte;
        EXPECT_EQ(textio::IsOf(c, textio::Comma | textio::LineEnd), c == ',' || c == '\r' || c == '\n') << byte;
    }
}

TEST(Scan, FieldScansStopWhereAByteByByteLookStops)
{
    std::mt19937 random(2008);
    for (int round = 0; round < 400; ++round) {
        const std::string text = RandomText(random, random() % 40, round % 5 * 20);
        const char* const end = text.data() + text.size();
        for (std::size_t pos = 0; pos <= text.size(); ++pos) {
            const char* const at = text.data() + pos;
            ASSERT_EQ(textio::FindClass<textio::Quote | textio::LineEnd>(at, end) - text.data(),
                      ByteByByte(text, pos, "\"\r\n"));
            std::size_t blanks = pos;
            while (blanks < text.size() && (text[blanks] == ' ' || text[blanks] == '\t'))
                ++blanks;
            ASSERT_EQ(textio::SkipClass<textio::Blank>(at, end) - text.data(), blanks);
        }
    }
}

TEST(Scan, TheAsciiPrefixEndsAtTheFirstHighByte)
{
    std::mt19937 random(20081401);
    for (int round = 0; round < 2000; ++round) {
        std::string text(random() % 100, 'a');
        for (char& c : text)
            c = static_cast<char>(random() % 0x80);
        const std::size_t high = random() % (text.size() + 1);
        if (high < text.size())
            text[high] = static_cast<char>(0x80 + random() % 0x80);
        EXPECT_EQ(textio::AsciiPrefix(text), high) << round;
    }
    EXPECT_EQ(textio::AsciiPrefix(""), 0u);
}

}  // namespace
