// A save, or a step's result files, that a crash interrupted, met when the project is opened:
// finished or undone through its journal or, when the journal cannot be read, told to the user
// with the copies it left, which the next save moves into a folder of their own.
#pragma once

#include "textio/leftovers.h"

#include <filesystem>
#include <string>

namespace projectfiles {

struct FileProgetto;

// The box's text: the copies of the old files, the new files not in place, and the copies the
// earlier build left, one a line under each title; the next save moves them to `cartella`.
std::string TestoSalvataggioInterrotto(const textio::InterruptedCommit& lasciati,
                                       const std::filesystem::path& cartella);

// Completes the journal of the project's commits before the set is read. A file it cannot put
// in place is named in the box "Impossibile scrivere il File "; copies of a save that may have
// mixed the two sets (textio::MayBeMixed) are named in a box of TestoSalvataggioInterrotto,
// and stay. False in either case: the files about to be read may mix two saves. The new files
// of the earlier build's save cut before its journal are no such copies.
bool CompletaSalvataggio(const FileProgetto& file);

// The copies of an interrupted save as a save of the project finds them before it writes, and
// what becomes of them once it has written the set: those that may tell of a mixed set, or all
// of them when the project was opened from damaged files, go to the folder the opening named;
// the new files of the earlier build's save cut before its journal are removed. Nothing when a
// journal lies beside the set: they stay for the next opening.
class CopieDiUnSalvataggio {
public:
    CopieDiUnSalvataggio(const FileProgetto& file, bool danneggiato);
    // Once the set is written.
    void Riordina() const;

private:
    textio::InterruptedCommit lasciati_;
    std::filesystem::path cartella_;  // empty: the copies may go
};

}  // namespace projectfiles
