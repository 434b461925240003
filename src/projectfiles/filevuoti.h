// <base>.sez and <base>.trv: companions of every saved set that carry no data.
#pragma once

#include "projectfiles/fileprogetto.h"

namespace projectfiles {

// Opens <base>.sez and keeps nothing of it; only its absence is reported.
void LeggiSezioni(const FileProgetto& file);
// Each leaves its file empty.
bool ScriviSezioni(const FileProgetto& file);
bool ScriviTravi(const FileProgetto& file);

}  // namespace projectfiles
