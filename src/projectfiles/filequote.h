// <base>.quo: the storeys, one line of six fields each, in ascending level.
#pragma once

#include "projectfiles/fileprogetto.h"

namespace projectfiles {

// Empties globals::QuoteEdificio and globals::QuoteBak, then adds every storey read to
// both, as separate objects; SpesSolaio comes from the text Tag.
void LeggiQuote(const FileProgetto& file);
bool ScriviQuote(const FileProgetto& file);

}  // namespace projectfiles
