// The files a commit leaves beside its targets while it runs: each new file under a temporary
// name until it takes its target's, each old file under a name of its own while the set is
// placed. What lies in a folder of them, and which of them no journal accounts for.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace textio {

// A fresh name beside `target` for its new file while it is written: "casa.mur.~1234.nuovo".
std::filesystem::path TemporaryName(const std::filesystem::path& target);
// A fresh name beside `target` for its old file while the set is placed: "casa.mur.~1234.vecchio".
std::filesystem::path AsideName(const std::filesystem::path& target);

struct Leftover {
    enum class Kind {
        New,      // a new file's temporary
        Old,      // an old file set aside
        Earlier,  // left by the earlier build ("casa.mur.~1234.tmp"), which named both so
    };
    std::filesystem::path path;
    std::string target;  // the name of the file it stands beside
    Kind kind = Kind::New;
};

// True for "<prefix><suffix>", the suffix with no point and no separator, and no journal: the
// name of a file of the set whose names begin with `prefix` (SetPrefix).
bool InSet(std::string_view name, std::string_view prefix);
// True for "<target>.~<digits>.tmp", a name the earlier build gave a file beside `target`.
bool EarlierCopyOf(std::string_view name, std::string_view target);

// The temporaries and old files of a folder that no whole journal there names, sorted by path.
std::vector<Leftover> UnjournaledLeftovers(const std::filesystem::path& folder);

// True when an old file set aside lies among them: a commit got as far as its renames and its
// journal is lost or damaged, so that its files must be kept for whoever sorts them out.
bool AnyAside(const std::vector<Leftover>& leftovers);

// True when the new files among `leftovers` of a commit of `targets` (the files it writes or
// removes, those it writes in the order it writes them, first) tell that its renames had begun.
// A commit writes its new files in that order before its journal is named, then sets each old
// file aside and puts the new one in its place in the same order: so a new file left of a later
// target while the first target's is gone, or the first target gone while its new file is left
// and another target is there, is left by a commit cut among its renames, never before them,
// whatever the files' times. Other files' copies, a result file's temporaries, do not count.
bool RenamesBegun(const std::vector<Leftover>& leftovers, const std::vector<std::filesystem::path>& targets);
// `copies` (paths of leftovers) in the order a pass that removes or moves them takes: copies of
// files not among `targets` first, then those of the last target to the first, so that a pass
// cut short leaves the copies of the first targets, as a commit cut before its journal does.
std::vector<std::filesystem::path> LastTargetsFirst(std::vector<std::filesystem::path> copies,
                                                    const std::vector<std::filesystem::path>& targets);

// The temporaries an earlier write of `targets` could not remove, or a crash left, which the
// next write of them removes first, but for those a journal still needs. A folder where old
// files lie aside that no journal accounts for keeps all: they are what is left of a commit
// whose journal was lost, and its new files go with them; so does one whose new files left tell
// that a commit of the files of `order` (those the whole set writes, in its order) had begun its
// renames (RenamesBegun). The earlier build's files are kept too, as they may be old files, but
// for its journals' temporaries. None while a journal of `journal` is kept (KeptJournals): its
// copies wait for a save to move them. Each folder's the last targets' first (LastTargetsFirst),
// so that a sweep cut short leaves no state a commit among its renames leaves.
std::vector<std::filesystem::path> LeftoversToSweep(const std::vector<std::filesystem::path>& targets,
                                                    const std::vector<std::filesystem::path>& order,
                                                    const std::filesystem::path& journal);

// What such a commit of the journal at `journal` left beside its targets (named as the journal less
// its suffix, a point and a suffix): old files set aside and new files of `targets` not in place
// (a result file's temporaries are no new files of a save), both empty when no old file lies
// aside unaccounted for, no journal was kept and the new files left of `targets` (the files the
// set's commits write, in their order: RenamesBegun) tell of no renames; and the files the
// earlier build left, old or new, which no journal accounts for either.
struct InterruptedCommit {
    std::vector<std::filesystem::path> oldFiles;
    std::vector<std::filesystem::path> newFiles;
    std::vector<std::filesystem::path> earlierFiles;
    // No old file lies aside, the renames had not begun, no target has two of the earlier
    // build's files, and each is newer than every file of the set (equal times count as older):
    // they are new files that never took their names.
    bool earlierFilesNew = false;
    // A journal was kept (KeptJournals): every copy beside the set is told, old and new.
    bool journalKept = false;
    // The new files left tell that the commit had begun its renames (RenamesBegun): every copy
    // beside the set is told.
    bool renamesBegun = false;

    // Every file above in the order they may leave: the new files, then the earlier build's,
    // the old files last, so that while any is left the folder still tells of a mixed set.
    std::vector<std::filesystem::path> AllFiles() const;
    // The same, each kind the copies of the last of `targets` first (LastTargetsFirst).
    std::vector<std::filesystem::path> LeavingOrder(const std::vector<std::filesystem::path>& targets) const;
};
InterruptedCommit CommitWithoutJournal(const std::filesystem::path& journal,
                                       const std::vector<std::filesystem::path>& targets);

// True when the files in place may mix the old set with the new one: an old file lies aside, or the
// new files left tell of renames, or a journal was kept beside copies, or the earlier build left
// files that are not all new ones, or a journal was found (in any state) beside them. Else the
// commit stopped before its journal was named: the old set is whole, and the copies are its
// leftovers.
bool MayBeMixed(const InterruptedCommit& left, bool journalFound);

}  // namespace textio
