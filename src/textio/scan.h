// Scans of texts eight bytes at a time: the run of ASCII bytes at the start of a text, the next
// of a few bytes (a line end, a quote, a comma); and the short scans of fields, one table look-up
// a byte.
#pragma once

#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace textio {
namespace scan {

inline constexpr uint64_t EveryByte = 0x0101010101010101;
inline constexpr uint64_t HighBits = 0x8080808080808080;

// Eight bytes, the first in the lowest bits.
inline uint64_t Word(const char* bytes)
{
    uint64_t word = 0;
    if constexpr (std::endian::native == std::endian::little) {
        std::memcpy(&word, bytes, sizeof word);
    } else {
        for (int i = 0; i < 8; ++i)
            word |= uint64_t{static_cast<unsigned char>(bytes[i])} << (8 * i);
    }
    return word;
}

// The high bit of every byte of `word` equal to `byte`; above the lowest such byte others may
// be marked too, so only the lowest mark is exact.
inline uint64_t Equal(uint64_t word, unsigned char byte)
{
    const uint64_t x = word ^ (EveryByte * byte);
    return (x - EveryByte) & ~x & HighBits;
}

// The index in its word of the first byte that `marks` (not zero) marks.
inline std::size_t FirstMarked(uint64_t marks) { return static_cast<std::size_t>(std::countr_zero(marks)) / 8; }

}  // namespace scan

// The length of the run of ASCII bytes (below 0x80) at the start of `text`.
inline std::size_t AsciiPrefix(std::string_view text)
{
    std::size_t pos = 0;
    for (; pos + 32 <= text.size(); pos += 32) {
        const char* const at = text.data() + pos;
        if (((scan::Word(at) | scan::Word(at + 8) | scan::Word(at + 16) | scan::Word(at + 24)) & scan::HighBits) != 0)
            break;
    }
    while (pos < text.size() && static_cast<unsigned char>(text[pos]) < 0x80)
        ++pos;
    return pos;
}

// The position of the first of `Bytes` at or after `pos`; the size when none.
template <char... Bytes>
std::size_t FindAny(std::string_view text, std::size_t pos)
{
#if defined(__SSE2__)
    for (; pos + 16 <= text.size(); pos += 16) {
        const __m128i block = _mm_loadu_si128(reinterpret_cast<const __m128i*>(text.data() + pos));
        if (const int marks = _mm_movemask_epi8((_mm_cmpeq_epi8(block, _mm_set1_epi8(Bytes)) | ...)))
            return pos + static_cast<std::size_t>(std::countr_zero(static_cast<unsigned>(marks)));
    }
#endif
    for (; pos + 8 <= text.size(); pos += 8) {
        const uint64_t word = scan::Word(text.data() + pos);
        if (const uint64_t marks = (scan::Equal(word, static_cast<unsigned char>(Bytes)) | ...))
            return pos + scan::FirstMarked(marks);
    }
    while (pos < text.size() && ((text[pos] != Bytes) && ...))
        ++pos;
    return pos;
}

// The position of the first CR or LF at or after `pos`; the size when none.
inline std::size_t FindLineEnd(std::string_view text, std::size_t pos) { return FindAny<'\r', '\n'>(text, pos); }

// What a byte is to the records: the classes combine as bits.
enum ByteClass : uint8_t { Blank = 1, LineEnd = 2, Comma = 4, Quote = 8 };

inline constexpr std::array<uint8_t, 256> ByteClasses = [] {
    std::array<uint8_t, 256> classes{};
    classes[' '] = classes['\t'] = Blank;
    classes['\r'] = classes['\n'] = LineEnd;
    classes[','] = Comma;
    classes['"'] = Quote;
    return classes;
}();

// True when `c` is of one of `classes`.
inline bool IsOf(char c, unsigned classes) { return (ByteClasses[static_cast<unsigned char>(c)] & classes) != 0; }

// The first byte from `p` on that is of one of `Classes`; `end` when none is.
template <unsigned Classes>
const char* FindClass(const char* p, const char* end)
{
    while (p != end && !IsOf(*p, Classes))
        ++p;
    return p;
}

// The first byte from `p` on that is of none of `Classes`; `end` when none is.
template <unsigned Classes>
const char* SkipClass(const char* p, const char* end)
{
    while (p != end && IsOf(*p, Classes))
        ++p;
    return p;
}

}  // namespace textio
