// <base>.cdc: the load conditions, one line of 11 fields each; the line order is the
// condition numbering of the results.
#pragma once

#include "projectfiles/fileprogetto.h"

namespace textio {
class FileSet;
}

namespace projectfiles {

// Empties globals::CondizioniCarico and adds every condition read, in file order.
void LeggiCombinazioni(const FileProgetto& file);
void ScriviCombinazioni(const FileProgetto& file, textio::FileSet& insieme);

}  // namespace projectfiles
