// A save, or a step's result files, that a crash interrupted, met when the project is opened:
// finished or undone through its journal or, when the journal cannot be read, told to the user
// with the copies it left, which the next save moves into a folder of their own.
#pragma once

#include "textio/leftovers.h"

#include <filesystem>
#include <string>
#include <vector>

namespace projectfiles {

struct FileProgetto;

// What the opening found of the project's saves: whether the files about to be read are one
// save's, and the file the main file is read from.
struct SalvataggioCompletato {
    bool intero = true;
    // The main file itself or, when a set that may mix two saves lacks it, its copy: its old
    // file where there is one.
    std::filesystem::path principale;
};

// Completes the journal of the project's commits before the set is read. A file it cannot put
// in place is named in the box "Impossibile scrivere il File "; copies of a save that may have
// mixed the two sets (textio::MayBeMixed, the save's own files in its order) are named in a box
// of TestoSalvataggioInterrotto, and stay, also when the folder cannot be written, which the box
// then says (its journal damaged or missing alike). Not intero in either case: the files about
// to be read may mix two saves. An opening that shows that box with no kept journal naming the
// copies keeps the list of them beside the set (textio::KeepListedCopies), the first file an
// opening writes there; a folder that cannot be written keeps none, and the box is shown all the
// same. While a journal or such a list is kept beside such copies, every opening says so again;
// once none is left, the kept journals go when a folder of copies beside the project holds those
// they name (a save moved them there), and stay, the box saying so, when the copies are nowhere.
// A journal marked done whose files were changed since is kept with its old files, and the box
// says so. The new files of a save cut before its journal are no such copies. The probes of the
// folder's writability an opening killed meanwhile left go first.
SalvataggioCompletato CompletaSalvataggio(const FileProgetto& file);

// True when copies of `bersaglio`, a file of the set of `file`, are kept: in a folder of copies
// beside the project, or still beside the set among copies that may tell of a mixed one. A save
// over such a set wrote `bersaglio`, and keeps them, or would have, had it not stopped before.
bool CopieConservate(const FileProgetto& file, const std::filesystem::path& bersaglio);

// The copies of an interrupted save as a save of the project finds them before it writes:
// each goes to the folder the opening named, none is removed. Nothing when a journal lies
// beside the set: they stay for the next opening.
class CopieDiUnSalvataggio {
public:
    explicit CopieDiUnSalvataggio(const FileProgetto& file);
    // Before the first file of the set is written: when the last reading named a file of the set
    // missing, the copies that the first write would remove (textio::LeftoversToSweep) go to a new
    // folder of replaced files within theirs instead, as they may hold the only whole set. Throws
    // textio::FileError when one cannot be moved.
    void PrimaDiScrivere() const;
    // Once the set is written, before its journal is named: whenever copies lie beside the set,
    // or a kept journal's copies are nowhere, each of `bersagli` (the files the save writes or
    // removes) that exists is kept in a new folder within theirs, so that the two sets they may
    // tell of can still be put together after the save, however the opening judged them (the
    // earlier build named old and new files alike, and its journal, once lost, no longer tells
    // them apart). Then the copies taken for the new files of a save cut before its journal go
    // to their folder, so that a crash of this save leaves only its own. Throws
    // textio::FileError when a file cannot be kept.
    void PrimaDiSostituire(const std::vector<std::filesystem::path>& bersagli) const;
    // Once the set is written: the copies that may tell of a mixed set, the old files last, so
    // that those a crash leaves beside the set still tell of it; then, once none is left, the
    // journals kept beside them.
    void Riordina() const;

private:
    textio::InterruptedCommit lasciati_;
    // In the order they are moved, so that a save cut short leaves no state a save among its
    // renames leaves (textio::InterruptedCommit::LeavingOrder).
    std::vector<std::filesystem::path> copie_;
    std::vector<std::filesystem::path> daSpazzare_;  // of a reading that named a file missing
    std::filesystem::path giornale_;
    std::filesystem::path cartella_;
    bool misti_ = false;
    bool sparite_ = false;  // a kept journal's copies are nowhere
};

}  // namespace projectfiles
