// Adding a record read from a file to its collection: a record the collection refuses (its
// key taken or no number, a value out of range) throws textio::RecordError, so that its
// reader leaves it out, counts it and goes on.
#pragma once

#include "model/modelerror.h"
#include "textio/numbers.h"
#include "textio/recordreader.h"

#include <string>
#include <string_view>

namespace projectfiles {

template <class Add>
void AggiungiRecord(Add&& add)
{
    try {
        add();
        return;
    } catch (const ModelError&) {
    } catch (const textio::ConversionError&) {
    } catch (const textio::OverflowError&) {
    }
    throw textio::RecordError("Record rifiutato dal suo elenco");
}

// A base-load or load-set key (32-bit) in the form the program writes it ("2.5" reads as "2"),
// so that what is read is what a save writes; throws ConversionError or OverflowError.
inline std::string ChiaveIntera(std::string_view chiave)
{
    return textio::IntegerToText(textio::TextToInt32(chiave));
}

// A node or panel key the key rules can scan later: empty (the collection then generates
// one) or a number within the 16-bit range. Any other throws textio::RecordError.
inline void ControllaChiave(std::string_view chiave)
{
    if (chiave.empty())
        return;
    const auto valore = textio::ParseNumber(chiave);
    if (!valore || !(*valore >= -32768.5 && *valore < 32767.5))
        throw textio::RecordError("Chiave non valida");
}

}  // namespace projectfiles
