// <base>.quo: the storeys, one line of six fields each, in ascending level.
#pragma once

#include "projectfiles/fileprogetto.h"

namespace textio {
class FileSet;
}

namespace projectfiles {

// Empties globals::QuoteEdificio and globals::QuoteBak, then adds every storey read to
// both, as separate objects; SpesSolaio comes from the text Tag.
void LeggiQuote(const FileProgetto& file);
void ScriviQuote(const FileProgetto& file, textio::FileSet& insieme);

}  // namespace projectfiles
