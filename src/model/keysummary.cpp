#include "model/keysummary.h"

#include "textio/numbers.h"

#include <algorithm>
#include <cstdint>
#include <limits>

void KeySummary::Consider(std::string_view keyText)
{
    if (const auto value = textio::ParseNumber(keyText))
        Consider(*value);
    else
        regular_ = false;
}

void KeySummary::Consider(double keyValue)
{
    // Within these bounds rounding half to even cannot leave the 16-bit range.
    if (!(keyValue >= std::numeric_limits<int16_t>::min() &&
          keyValue <= std::numeric_limits<int16_t>::max()))
        regular_ = false;
    maximum_ = any_ ? std::max(maximum_, keyValue) : keyValue;
    any_ = true;
}

void KeySummary::Merge(const KeySummary& other)
{
    regular_ = regular_ && other.regular_;
    if (other.any_)
        Consider(other.maximum_);
}
