// <base>.nod: the nodes, one line of seven fields each.
#pragma once

#include "projectfiles/fileprogetto.h"

namespace textio {
class FileSet;
}

namespace projectfiles {

// Empties globals::NodiEdificio and adds every node read under its key; a key already
// taken, or one that is no number, leaves the record out. The helper nodes of the pier
// derivation (Temp 1) are dropped at the end.
void LeggiNodi(const FileProgetto& file);
// Every node, helper nodes included.
void ScriviNodi(const FileProgetto& file, textio::FileSet& insieme);

}  // namespace projectfiles
