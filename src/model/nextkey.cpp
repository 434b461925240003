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
