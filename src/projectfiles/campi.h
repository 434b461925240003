// One field of a record read into its target, for the files read straight into the model:
// a field that is missing or cannot be read leaves its target as it was.
#pragma once

#include "projectfiles/rapportolettura.h"
#include "textio/recordreader.h"

#include <cstdint>
#include <filesystem>
#include <string>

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

}  // namespace projectfiles
