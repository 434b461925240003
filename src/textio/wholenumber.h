// Plain digits with an optional minus read straight, for the integer fields of long files.
#pragma once

#include <cstdint>
#include <string_view>

namespace textio {

// Reads the run of digits from `p` on, up to `end`, into `digits`; returns its end.
inline const char* ReadDigits(const char* p, const char* end, uint64_t& digits)
{
    for (; p != end && *p >= '0' && *p <= '9'; ++p)
        digits = digits * 10 + static_cast<uint64_t>(*p - '0');
    return p;
}

// Reads plain digits with an optional minus at `p`, at most 18 characters, into `value`;
// returns the end of what was read, or `p` when no digit follows.
inline const char* ReadWholeNumber(const char* p, const char* end, int64_t& value)
{
    const bool negative = p != end && *p == '-';
    const char* const digits = p + (negative ? 1 : 0);
    uint64_t magnitude = 0;
    const char* const stop = ReadDigits(digits, end - p > 18 ? p + 18 : end, magnitude);
    if (stop == digits)
        return p;
    value = negative ? -static_cast<int64_t>(magnitude) : static_cast<int64_t>(magnitude);
    return stop;
}

// Reads a whole text of at most 18 characters, plain digits with an optional minus, into
// `value`; false for any other text (longer ones included).
inline bool ShortWholeNumber(std::string_view text, int64_t& value)
{
    const char* const end = text.data() + text.size();
    return text.size() <= 18 && !text.empty() && ReadWholeNumber(text.data(), end, value) == end;
}

}  // namespace textio
