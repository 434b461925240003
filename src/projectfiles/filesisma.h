// <base>.sis: the seismic data and analysis options of Csisma, six lines of 60 fields, and
// a seventh line with the topographic category.
#pragma once

#include "projectfiles/fileprogetto.h"

struct Csisma;

namespace textio {
class FileSet;
}

namespace projectfiles {

// Every property the file keeps is set: from its field, or 0 (Comune empty) when the field
// is missing or cannot be read, the whole file missing included. A file without the
// seventh line gives the topographic category 0. A line that does not hold the fields of its
// layout is not read, nor any after it, nor one before it that a line removed or doubled may
// have moved: all are named in the reading's report as records left out. The life-safety
// copies agSLV ... TDSLV become 0. Decreto and the properties the analyses set are not touched.
void LeggiSisma(const FileProgetto& file);
void ScriviSisma(const FileProgetto& file, textio::FileSet& insieme);

// Every single-precision number the file keeps made what reading its written text gives back,
// so that the record in memory is the one a save and a new opening leave.
void ComeNelFile(Csisma& sisma);

}  // namespace projectfiles
