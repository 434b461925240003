// <base>.muq: the panels storey by storey, a count line and then one line per panel:
// 18 fields, or 17 without the foundation blinding width in the older layout.
#pragma once

#include "projectfiles/fileprogetto.h"

#include <cstdint>

namespace textio {
class FileSet;
}

namespace projectfiles {

// The first format version whose panel file holds the foundation blinding width.
inline constexpr int16_t VersioneConMagrone = 14;

// Fills the panel list of each storey of globals::QuoteEdificio from its group, in the
// layout chosen by globals::VersioneFile. The older layout gives the first storey's panels
// their thickness as blinding width and the others 0. Storeys after the end of the file,
// or after a count line that cannot be read, keep no panels.
void LeggiPannelli(const FileProgetto& file);
// Always the 18-field layout.
void ScriviPannelli(const FileProgetto& file, textio::FileSet& insieme);

}  // namespace projectfiles
