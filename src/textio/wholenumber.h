// Plain digits with an optional minus read straight, for the integer fields of long files.
#pragma once

#include <cstdint>
#include <string_view>

namespace textio {

// Reads a whole text of at most 18 characters, plain digits with an optional minus, into
// `value`; false for any other text (longer ones included).
inline bool ShortWholeNumber(std::string_view text, int64_t& value)
{
    if (text.empty() || text.size() > 18)
        return false;
    const bool negative = text.front() == '-';
    if (negative && text.size() == 1)
        return false;
    int64_t magnitude = 0;
    for (const char c : text.substr(negative ? 1 : 0)) {
        if (c < '0' || c > '9')
            return false;
        magnitude = magnitude * 10 + (c - '0');
    }
    value = negative ? -magnitude : magnitude;
    return true;
}

}  // namespace textio
