// Plain digits with an optional minus read straight, for the integer fields of long files.
#pragma once

#include <cstdint>
#include <string_view>

namespace textio {

// Reads plain digits with an optional minus at `p`, at most 18 characters, into `value`;
// returns the end of what was read, or `p` when no digit follows.
inline const char* ReadWholeNumber(const char* p, const char* end, int64_t& value)
{
    const bool negative = p != end && *p == '-';
    const char* const digits = p + (negative ? 1 : 0);
    const char* const last = end - p > 18 ? p + 18 : end;
    const char* q = digits;
    int64_t magnitude = 0;
    for (; q != last && *q >= '0' && *q <= '9'; ++q)
        magnitude = magnitude * 10 + (*q - '0');
    if (q == digits)
        return p;
    value = negative ? -magnitude : magnitude;
    return q;
}

// Reads a whole text of at most 18 characters, plain digits with an optional minus, into
// `value`; false for any other text (longer ones included).
inline bool ShortWholeNumber(std::string_view text, int64_t& value)
{
    const char* const end = text.data() + text.size();
    return text.size() <= 18 && !text.empty() && ReadWholeNumber(text.data(), end, value) == end;
}

}  // namespace textio
