#include "model/keysummary.h"

#include "textio/numbers.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <optional>

namespace {

// Within these bounds rounding half to even cannot leave the integer's range.
template <class Integer>
bool InRange(double value)
{
    return value >= std::numeric_limits<Integer>::min() && value <= std::numeric_limits<Integer>::max();
}

// The narrowest width whose range holds `value`; none for a value beyond every width.
std::optional<KeyWidth> NarrowestWidth(double value)
{
    if (InRange<int16_t>(value))
        return KeyWidth::Bits16;
    if (InRange<int32_t>(value))
        return KeyWidth::Bits32;
    return std::nullopt;
}

}  // namespace

void KeySummary::Consider(std::string_view keyText)
{
    if (const auto value = textio::ParseNumber(keyText))
        Consider(*value);
    else
        inRange_ = false;
}

void KeySummary::Consider(double keyValue)
{
    if (const auto width = NarrowestWidth(keyValue))
        narrowest_ = std::max(narrowest_, *width);
    else
        inRange_ = false;
    maximum_ = any_ ? std::max(maximum_, keyValue) : keyValue;
    any_ = true;
}

void KeySummary::Merge(const KeySummary& other)
{
    inRange_ = inRange_ && other.inRange_;
    narrowest_ = std::max(narrowest_, other.narrowest_);
    if (other.any_)
        Consider(other.maximum_);
}
