// Adding a record read from a file to its collection: a record the collection refuses (its
// key taken or no number, a value out of range) is left out and the reading goes on.
#pragma once

#include "model/modelerror.h"
#include "textio/numbers.h"

#include <string_view>

namespace projectfiles {

template <class Add>
bool AggiungiRecord(Add&& add)
{
    try {
        add();
        return true;
    } catch (const ModelError&) {
    } catch (const textio::ConversionError&) {
    } catch (const textio::OverflowError&) {
    }
    return false;
}

// A node or panel key the key rules can scan later: empty (the collection then generates
// one) or a number within the 16-bit range.
inline bool ChiaveAccettabile(std::string_view chiave)
{
    if (chiave.empty())
        return true;
    const auto valore = textio::ParseNumber(chiave);
    return valore && *valore >= -32768.5 && *valore < 32767.5;
}

}  // namespace projectfiles
