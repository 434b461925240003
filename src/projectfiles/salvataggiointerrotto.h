// A save, or a step's result files, that a crash interrupted, met when the project is opened:
// finished or undone through its journal or, when the journal cannot be read, told to the user
// with the copies it left.
#pragma once

#include <string>

namespace textio {
struct InterruptedCommit;
}

namespace projectfiles {

struct FileProgetto;

// The box's text: the copies of the old files, the new files not in place, and the copies the
// earlier build left, one a line under each title.
std::string TestoSalvataggioInterrotto(const textio::InterruptedCommit& lasciati);

// Completes the journal of the project's commits before the set is read. A file it cannot put
// in place is named in the box "Impossibile scrivere il File "; copies of a save whose journal
// cannot be read are named in a box of TestoSalvataggioInterrotto, and stay. False in either
// case: the files about to be read may mix two saves.
bool CompletaSalvataggio(const FileProgetto& file);

}  // namespace projectfiles
