// Files written together, all or none: a save of the project set, the result files of one
// analysis step.
#pragma once

#include "textio/diskflush.h"
#include "textio/journal.h"

#include <filesystem>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace textio {

class RecordWriter;

//   FileSet set;
//   set.Add(base + ".Bar", bar);
//   set.Add(base + ".FSisSta", forze);
//   set.Commit();
class FileSet {
public:
    // The journal of a set of several files lies beside its first file, named after it.
    FileSet() = default;
    // All sets of one project share a journal, so that opening it finds any of them.
    explicit FileSet(std::filesystem::path journal);
    FileSet(const FileSet&) = delete;
    FileSet& operator=(const FileSet&) = delete;
    // Temporaries written and never committed are removed.
    ~FileSet();

    void Add(std::filesystem::path path, std::string bytes);
    void Add(std::filesystem::path path, const RecordWriter& records);
    // Takes the writer's bytes without a copy; the writer starts anew.
    void Add(std::filesystem::path path, RecordWriter&& records);
    // Records made by `records` at Commit, in the order of the set, and handed to the file's
    // temporary every 64 kB: a long file is never held whole. What they read must stay as it
    // is until then.
    void Add(std::filesystem::path path, std::function<void(RecordWriter&)> records);
    // Writes the file's temporary at once, so that the caller may reuse its buffer; it takes
    // its target's name with the others at Commit. A failure removes every temporary of the
    // set and throws FileError as Commit does.
    void Write(std::filesystem::path path, std::string_view bytes);
    // The same for records made by `records` through a writer that hands them to the temporary
    // every 64 kB, so that a long file is never held whole.
    void Write(std::filesystem::path path, const std::function<void(RecordWriter&)>& records);
    // The same for files whose records are made together: one writer for each path, in order.
    void Write(std::span<const std::filesystem::path> paths,
               const std::function<void(std::span<RecordWriter>)>& records);
    // A file to delete once every file is in place; one that stays is left over, no failure.
    void RemoveOnCommit(std::filesystem::path path);
    // Every file the commit will write or remove: those written at once, those added, the
    // removals, each in the order it was given.
    std::vector<std::filesystem::path> Targets() const;

    // Writes every file to a temporary file beside it and flushes them to the disk. A set of
    // several files (or with removals) then writes its journal (journal.h), flushed with the
    // folder, before its first rename; each file takes its target's name, the old one kept aside
    // until every rename went through, and once all are in place the journal is marked done and
    // the old files, the removals and the journal go. A crash at any point leaves the old set or
    // the new one once the journal is completed: the first write of the set, and the opening of
    // a project, do that. Old files set aside that no journal accounts for, and the temporaries
    // beside them, are never removed (leftovers.h).
    // When any step fails, every target holds its old content (or is absent as before), the
    // temporaries are removed, and FileError names the file that failed ("Impossibile scrivere
    // il File "); should putting an old file back fail too, the journal stays for the next try.
    // A temporary that resists its removal twice stays until the next commit of its target, or
    // of a set that removes it, which removes it first; files a journal names are never removed so.
    void Commit();

private:
    // The files the commit writes: those written at once, then those added, in their order.
    std::vector<std::filesystem::path> Written() const;

    struct File {
        std::filesystem::path target;
        std::string bytes;
        std::function<void(RecordWriter&)> records;  // when set, makes the bytes at Commit
    };
    // One file of the set and how far it went.
    struct Step {
        std::filesystem::path target;
        std::filesystem::path temporary;
        std::filesystem::path aside;  // the old file's name while the set is being placed
        bool setAside = false;        // the old file bears it
        bool placed = false;
        bool targetExisted = false;  // when the temporary was opened
        std::filesystem::perms permissions{};  // the target's then, given to the temporary
        Content content;                        // of the bytes written to the temporary
    };
    // A temporary open for writing, closed when dropped unless handed to the flush.
    struct Temporary {
        Temporary(int descriptor, std::size_t step) : descriptor(descriptor), step(step) {}
        Temporary(Temporary&& other) noexcept;
        Temporary& operator=(Temporary&&) = delete;
        ~Temporary();

        int descriptor;    // -1: not open
        std::size_t step;  // its place in steps_
    };
    // Before the first file is written: the journal an earlier commit left is completed.
    void Prepare(const std::filesystem::path& first);
    // The journal of the set written and flushed with the temporaries and the folder.
    void WriteJournal();
    // Each file takes its target's name.
    void Place();
    // The temporary of a file whose leftovers are gone, opened new; its step joins the set.
    // OpenTemporary and Append undo the set when they fail; Close hands the file to the flush,
    // whose wait tells of a failure of the bytes.
    Temporary OpenTemporary(const std::filesystem::path& target);
    void Append(Temporary& file, std::string_view bytes);
    void Close(Temporary& file);
    void WriteTemporary(const std::filesystem::path& target, std::string_view bytes);
    void WriteTemporary(const std::filesystem::path& target, const std::function<void(RecordWriter&)>& records);
    // The temporaries of `paths`, their records made by `records` and handed on as they come.
    void WriteTemporaries(std::span<const std::filesystem::path> paths,
                          const std::function<void(std::span<RecordWriter>)>& records);
    // Removes the temporaries written, the last one first; one that stays is no failure.
    void RemoveTemporaries() const;
    // Puts back what the set changed, newest first, removes its journal and temporaries and
    // throws; when an old file cannot be put back, the journal and the temporaries stay.
    [[noreturn]] void Fail(const std::filesystem::path& target);

    std::vector<File> files_;
    std::vector<Step> steps_;  // temporaries written, in the order of their files
    std::vector<std::filesystem::path> removals_;
    std::filesystem::path journal_;
    bool prepared_ = false;
    std::filesystem::path journalTemporary_;  // while it is not yet the journal
    Journal written_;                         // what the journal tells
    bool journaled_ = false;                  // the journal bears its name
    DiskFlush flush_;                         // the temporaries not yet flushed
};

}  // namespace textio
