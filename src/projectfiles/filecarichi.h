// <base>.cc2008 (base loads, 11 fields a line) with <base>.SetCarico (load sets, 2 fields),
// and the older <base>.cc1 (base loads, 8 fields, no load sets).
#pragma once

#include "projectfiles/fileprogetto.h"

namespace textio {
class FileSet;
}

namespace projectfiles {

// The text of the one load set given to the base loads of the older layout.
inline constexpr const char* SetCaricoPrecedente = "Carichi generati con versione precedenti";

// The file of base loads a reading takes: <base>.cc2008, or the older <base>.cc1 as
// FileDellaCoppia chooses.
std::filesystem::path FileCarichiLetto(const FileProgetto& file);

// Empties globals::CarichiBase and globals::ElencoSetCarico, then reads <base>.cc2008 and
// <base>.SetCarico, each also when the other cannot be read, or the older <base>.cc1 alone
// (FileCarichiLetto). Each load and set keeps its key; a record whose key is taken or no
// 16-bit number is left out.
void LeggiCarichi(const FileProgetto& file);

// Writes <base>.cc2008 and <base>.SetCarico, then deletes <base>.cc1 when <base>.cc2008
// holds loads and empties it when not. Stops at the first file it cannot write, <base>.cc1
// being tried first, so <base>.cc1 keeps its loads until the current files are written.
void ScriviCarichi(const FileProgetto& file, textio::FileSet& insieme);

}  // namespace projectfiles
