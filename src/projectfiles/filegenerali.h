// The main file: the general data of the project, the format version and the code edition,
// one line of seven fields.
#pragma once

#include "projectfiles/fileprogetto.h"

#include <cstdint>

namespace textio {
class FileSet;
}

namespace projectfiles {

// The program's version as the main file records it: major and minor digits read as one
// number (1.12 gives 112).
int16_t VersioneProgramma();

// Reads the main file into the general data, the version (10 when the file holds none) and
// the code edition, and sets Csisma::Decreto from it. When the file cannot be opened or is
// no main file (fewer than the five texts, or a field that cannot be read): the box
// "Impossibile leggere il File " with its path, nothing changed, and false.
bool LeggiGenerali(const FileProgetto& file);

// Adds the main file to the set; once the set is written, globals::VersioneFile is to become
// VersioneProgramma().
void ScriviGenerali(const FileProgetto& file, textio::FileSet& insieme);

}  // namespace projectfiles
