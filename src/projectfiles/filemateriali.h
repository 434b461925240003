// <base>.ma1: the project's materials, one material record a line, and the archive upkeep
// around their reading.
#pragma once

#include "projectfiles/fileprogetto.h"

namespace textio {
class FileSet;
}

namespace projectfiles {

// Empties globals::MaterialiEdificio and adds every material read; each line is read in the
// layout it holds (27 fields, or the older 24), and a 27-field record of existing masonry
// (Normativa 2) loses its Categoria. Then the project material archive is renewed and, when
// the file was read, the project's materials are merged into it.
void LeggiMateriali(const FileProgetto& file);
// Always the 27-field layout.
void ScriviMateriali(const FileProgetto& file, textio::FileSet& insieme);

}  // namespace projectfiles
