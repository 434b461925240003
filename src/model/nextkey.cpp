#include "model/nextkey.h"

#include "model/modelerror.h"
#include "textio/numbers.h"

#include <limits>

void NextKeyScan::Consider(std::string_view keyText) { Consider(textio::TextToDouble(keyText)); }

void NextKeyScan::Consider(double keyValue)
{
    const bool first = !seenAny_;
    seenAny_ = true;
    if ((first && start_ == Start::AtFirstKey) || keyValue > maximum_)
        maximum_ = textio::RoundToInt16(keyValue);
}

int16_t NextKeyScan::Next() const
{
    if (maximum_ == std::numeric_limits<int16_t>::max())
        throw textio::OverflowError("Overflow: la chiave successiva a 32767 non è ammessa");
    return static_cast<int16_t>(maximum_ + 1);
}

// The running maximum is rounded at each step, but rounding is monotone: over keys within
// the 16-bit range the scan ends at the rounded largest key (at 0 at least when it starts
// at zero), which is what the largest key fed alone gives.
std::optional<int16_t> NextKeyScan::NextOf(const KeySummary& keys, Start start)
{
    if (!keys.Regular())
        return std::nullopt;
    NextKeyScan scan(start);
    if (keys.Any())
        scan.Consider(keys.Maximum());
    return scan.Next();
}
