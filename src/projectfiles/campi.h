// One field of a record read into its target, for the files read straight into the model:
// a field that is missing or cannot be read leaves its target as it was. And a record's field
// made what its file gives back.
#pragma once

#include "projectfiles/rapportolettura.h"
#include "textio/numbers.h"
#include "textio/recordreader.h"
#include "textio/trim.h"

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

namespace projectfiles {

inline void LeggiValore(textio::RecordReader& r, std::string& target) { target = r.ReadText(); }
inline void LeggiValore(textio::RecordReader& r, int16_t& target) { target = r.ReadInt16(); }
inline void LeggiValore(textio::RecordReader& r, int32_t& target) { target = r.ReadInt32(); }
inline void LeggiValore(textio::RecordReader& r, float& target) { target = r.ReadSingle(); }
inline void LeggiValore(textio::RecordReader& r, bool& target) { target = r.ReadBoolean(); }

// False when the field could not be read.
template <class T>
bool LeggiCampo(textio::RecordReader& r, T& target)
{
    try {
        LeggiValore(r, target);
        return true;
    } catch (const textio::RecordError&) {
        return false;
    }
}

// The same, a field that is there but cannot be read ("inf" where a number is due, say) named
// in the report of the reading as a field of `file`; a record that ends early is no fault.
template <class T>
bool LeggiCampo(textio::RecordReader& r, T& target, const std::filesystem::path& file)
{
    const bool presente = !r.AtEnd();
    if (LeggiCampo(r, target))
        return true;
    if (presente)
        CampoIlleggibile(file);
    return false;
}

// A number kept as text that its reader found no number in: unless the text is blank, which
// stands for no value, it is a field of `file` that cannot be read. The reader's value stands.
inline void TestoNonNumerico(std::string_view testo, const std::filesystem::path& file)
{
    if (!textio::TrimBlanks(testo).empty())
        CampoIlleggibile(file);
}

// Visits the fields of a record's line: a single-precision one becomes what reading its written
// text gives back; whole numbers and texts read back as they are written.
template <class Record>
struct Arrotondatore {
    Record& record;
    void operator()(float Record::*campo) const { record.*campo = textio::SingleAsWritten(record.*campo); }
    template <class Campo>
    void operator()(Campo) const {}
};

}  // namespace projectfiles
