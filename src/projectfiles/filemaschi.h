// <base>.ParMasc (one line per pier, 10 fields) and <base>.CdcMasc (one line per pier check,
// 27 fields): the piers and checks of the last calculation, written at every save and never
// read back when a project is opened. Storeys, panels and piers are named by position.
#pragma once

#include "projectfiles/fileprogetto.h"

namespace textio {
class FileSet;
}

namespace projectfiles {

// With no pier in memory (no derivation since the project was opened) both files are left
// as they are: they still hold the piers of the results that <base>.cal vouches for.
void ScriviParMaschi(const FileProgetto& file, textio::FileSet& insieme);
void ScriviCdcMaschi(const FileProgetto& file, textio::FileSet& insieme);

}  // namespace projectfiles
