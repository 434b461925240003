// Windows-1252 <-> UTF-8, the conversion at every file boundary.
#include "textio/cp1252.h"

#include "textio/scan.h"

#include <array>
#include <optional>
#include <utility>

namespace textio {
namespace {

// Code points of the bytes 0x80-0x9F; the rest of the page equals U+0000-U+00FF.
constexpr std::array<char32_t, 32> kHighControls = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

char32_t CodePointOfByte(unsigned char byte)
{
    if (byte >= 0x80 && byte <= 0x9F)
        return kHighControls[byte - 0x80];
    return byte;
}

void AppendUtf8(std::string& out, char32_t cp)
{
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        // No code point of the page lies above U+FFFF.
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

char ByteOfCodePoint(char32_t cp)
{
    if (cp < 0x80 || (cp >= 0xA0 && cp <= 0xFF))
        return static_cast<char>(cp);
    for (std::size_t i = 0; i < kHighControls.size(); ++i)
        if (kHighControls[i] == cp)
            return static_cast<char>(0x80 + i);
    return '?';
}

// The code point of the well-formed UTF-8 sequence at `pos`, advancing past it; nullopt,
// advancing one byte, for anything else (stray continuation, overlong form, surrogate,
// beyond U+10FFFF, sequence cut short).
std::optional<char32_t> NextCodePoint(std::string_view utf8, std::size_t& pos)
{
    const auto lead = static_cast<unsigned char>(utf8[pos++]);
    if (lead < 0x80)
        return lead;
    // Sequence length, payload bits of the lead byte and smallest code point of that length.
    int length = 0;
    char32_t cp = 0;
    char32_t smallest = 0;
    if ((lead & 0xE0) == 0xC0) {
        length = 2;
        cp = lead & 0x1F;
        smallest = 0x80;
    } else if ((lead & 0xF0) == 0xE0) {
        length = 3;
        cp = lead & 0x0F;
        smallest = 0x800;
    } else if ((lead & 0xF8) == 0xF0) {
        length = 4;
        cp = lead & 0x07;
        smallest = 0x10000;
    } else {
        return std::nullopt;
    }
    if (pos + length - 1 > utf8.size())
        return std::nullopt;
    for (int i = 1; i < length; ++i) {
        const auto next = static_cast<unsigned char>(utf8[pos + i - 1]);
        if ((next & 0xC0) != 0x80)
            return std::nullopt;
        cp = (cp << 6) | (next & 0x3F);
    }
    if (cp < smallest || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF))
        return std::nullopt;
    pos += length - 1;
    return cp;
}

// Appends the run of ASCII bytes at `pos`, the same in both encodings, in one go.
void AppendAsciiRun(std::string& out, std::string_view text, std::size_t& pos)
{
    const std::size_t run = AsciiPrefix(text.substr(pos));
    out.append(text, pos, run);
    pos += run;
}

}  // namespace

std::string Cp1252ToUtf8(std::string_view bytes)
{
    std::string out;
    out.reserve(bytes.size());
    for (std::size_t pos = 0; pos < bytes.size();) {
        AppendAsciiRun(out, bytes, pos);
        if (pos < bytes.size())
            AppendUtf8(out, CodePointOfByte(static_cast<unsigned char>(bytes[pos++])));
    }
    return out;
}

std::string Cp1252ToUtf8(std::string&& bytes)
{
    if (AsciiPrefix(bytes) == bytes.size())
        return std::move(bytes);
    return Cp1252ToUtf8(std::string_view(bytes));
}

std::string Utf8ToCp1252(std::string_view utf8)
{
    std::string out;
    out.reserve(utf8.size());
    AppendUtf8AsCp1252(out, utf8);
    return out;
}

void AppendUtf8AsCp1252(std::string& out, std::string_view utf8)
{
    for (std::size_t pos = 0; pos < utf8.size();) {
        AppendAsciiRun(out, utf8, pos);
        if (pos < utf8.size()) {
            const auto cp = NextCodePoint(utf8, pos);
            out += cp ? ByteOfCodePoint(*cp) : '?';
        }
    }
}

}  // namespace textio
