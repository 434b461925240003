#include "model/keysummary.h"

#include "textio/numbers.h"

#include <algorithm>
#include <cstdint>
#include <limits>

namespace {

// Within these bounds rounding half to even cannot leave the integer's range.
template <class Integer>
bool InRange(double value)
{
    return value >= std::numeric_limits<Integer>::min() && value <= std::numeric_limits<Integer>::max();
}

}  // namespace

void KeySummary::Consider(std::string_view keyText)
{
    if (const auto value = textio::ParseNumber(keyText))
        Consider(*value);
    else
        regular16_ = regular32_ = false;
}

void KeySummary::Consider(double keyValue)
{
    regular16_ = regular16_ && InRange<int16_t>(keyValue);
    regular32_ = regular32_ && InRange<int32_t>(keyValue);
    maximum_ = any_ ? std::max(maximum_, keyValue) : keyValue;
    any_ = true;
}

void KeySummary::Merge(const KeySummary& other)
{
    regular16_ = regular16_ && other.regular16_;
    regular32_ = regular32_ && other.regular32_;
    if (other.any_)
        Consider(other.maximum_);
}
