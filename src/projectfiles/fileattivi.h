// <base>.att: the active drawing settings that new panels take, one line of five fields.
#pragma once

#include "projectfiles/fileprogetto.h"

namespace textio {
class FileSet;
}

namespace projectfiles {

// The five globals start empty (no material, 0) and take the fields the file holds; a field
// that cannot be read stays empty.
void LeggiAttivi(const FileProgetto& file);
void ScriviAttivi(const FileProgetto& file, textio::FileSet& insieme);

}  // namespace projectfiles
