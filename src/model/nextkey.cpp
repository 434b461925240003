#include "model/nextkey.h"

#include "model/modelerror.h"
#include "textio/numbers.h"

#include <limits>
#include <string>

void NextKeyScan::Consider(std::string_view keyText) { Consider(textio::TextToDouble(keyText)); }

void NextKeyScan::Consider(double keyValue)
{
    const bool first = !seenAny_;
    seenAny_ = true;
    if ((first && start_ == Start::AtFirstKey) || keyValue > maximum_)
        maximum_ = width_ == KeyWidth::Bits16 ? textio::RoundToInt16(keyValue) : textio::RoundToInt32(keyValue);
}

int32_t NextKeyScan::Next() const
{
    const int32_t largest = width_ == KeyWidth::Bits16 ? std::numeric_limits<int16_t>::max()
                                                       : std::numeric_limits<int32_t>::max();
    if (maximum_ == largest)
        throw textio::OverflowError("Overflow: la chiave successiva a " + std::to_string(largest) +
                                    " non è ammessa");
    return maximum_ + 1;
}

// The running maximum is rounded at each step, but rounding is monotone: over keys within
// the range of the width the scan ends at the rounded largest key (at 0 at least when it starts
// at zero), which is what the largest key fed alone gives.
std::optional<int32_t> NextKeyScan::NextOf(const KeySummary& keys, Start start, KeyWidth width)
{
    if (!keys.Regular(width))
        return std::nullopt;
    NextKeyScan scan(start, width);
    if (keys.Any())
        scan.Consider(keys.Maximum());
    return scan.Next();
}
