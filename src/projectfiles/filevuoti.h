// <base>.sez and <base>.trv: companions of every saved set that carry no data.
#pragma once

#include "projectfiles/fileprogetto.h"

namespace textio {
class FileSet;
}

namespace projectfiles {

// Opens <base>.sez and keeps nothing of it; only its absence is reported.
void LeggiSezioni(const FileProgetto& file);
// Each leaves its file empty.
void ScriviSezioni(const FileProgetto& file, textio::FileSet& insieme);
void ScriviTravi(const FileProgetto& file, textio::FileSet& insieme);

}  // namespace projectfiles
