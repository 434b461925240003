// All-or-nothing writing of several files through temporaries beside their targets.
#include "textio/fileset.h"

#include "textio/files.h"
#include "textio/journal.h"
#include "textio/leftovers.h"
#include "textio/recordwriter.h"

#include <algorithm>
#include <cerrno>
#include <optional>
#include <stdexcept>
#include <system_error>
#include <utility>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace textio {
namespace {

namespace fs = std::filesystem;

// A file of ours that must go: a removal that fails once is tried again; one that still
// fails leaves the file for the next write of its target (SweepLeftovers).
bool RemoveOurs(const fs::path& path) { return TryRemoveFile(path) || TryRemoveFile(path); }

// Temporaries an earlier write of the same targets could not remove, or a crash left
// (LeftoversToSweep), removed before the targets are written (or removed) again.
void SweepLeftovers(const std::vector<fs::path>& targets, const std::vector<fs::path>& order, const fs::path& journal)
{
    for (const fs::path& path : LeftoversToSweep(targets, order, journal))
        TryRemoveFile(path);
}

// What a rewrite needs of its target: whether it exists and, when it does, its permissions.
struct TargetState {
    bool exists = false;
    fs::perms permissions{};
};

// The target's state; nullopt when it exists but is no file this process may write, as
// rewriting it in place would require (the rename alone would also replace a read-only file).
std::optional<TargetState> WritableTarget(const fs::path& target)
{
    std::error_code ec;
    const fs::file_status link = fs::symlink_status(target, ec);
    if (!fs::exists(link))
        return TargetState{};
    const fs::file_status status = fs::is_symlink(link) ? fs::status(target, ec) : link;
    if (!fs::is_regular_file(status) || faccessat(AT_FDCWD, target.c_str(), W_OK, AT_EACCESS) != 0)
        return std::nullopt;
    return TargetState{true, status.permissions()};
}

bool WriteAll(int descriptor, std::string_view bytes)
{
    while (!bytes.empty()) {
        const ssize_t written = write(descriptor, bytes.data(), bytes.size());
        if (written < 0 && errno != EINTR)
            return false;
        if (written > 0)
            bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

}  // namespace

FileSet::FileSet(fs::path journal) : journal_(std::move(journal)) {}

FileSet::Temporary::Temporary(Temporary&& other) noexcept
    : descriptor(std::exchange(other.descriptor, -1)), step(other.step)
{
}

FileSet::Temporary::~Temporary()
{
    if (descriptor >= 0)
        close(descriptor);
}

FileSet::~FileSet()
{
    RemoveTemporaries();
}

void FileSet::RemoveTemporaries() const
{
    // The last first, as SweepLeftovers removes them.
    for (auto step = steps_.rbegin(); step != steps_.rend(); ++step)
        RemoveOurs(step->temporary);
}

void FileSet::Add(fs::path path, std::string bytes) { files_.push_back({std::move(path), std::move(bytes), {}}); }

void FileSet::Add(fs::path path, const RecordWriter& records) { Add(std::move(path), std::string(records.Bytes())); }

void FileSet::Add(fs::path path, RecordWriter&& records) { Add(std::move(path), records.TakeBytes()); }

void FileSet::Add(fs::path path, std::function<void(RecordWriter&)> records)
{
    files_.push_back({std::move(path), {}, std::move(records)});
}

void FileSet::Prepare(const fs::path& first)
{
    if (prepared_)
        return;
    if (journal_.empty())
        journal_ = fs::path(first) += JournalSuffix;
    CompleteJournal(journal_);
    prepared_ = true;
}

void FileSet::Write(fs::path path, std::string_view bytes)
{
    Prepare(path);
    SweepLeftovers({path}, {}, journal_);
    WriteTemporary(path, bytes);
}

void FileSet::Write(fs::path path, const std::function<void(RecordWriter&)>& records)
{
    Prepare(path);
    SweepLeftovers({path}, {}, journal_);
    WriteTemporary(path, records);
}

void FileSet::Write(std::span<const fs::path> paths, const std::function<void(std::span<RecordWriter>)>& records)
{
    if (!paths.empty())
        Prepare(paths.front());
    SweepLeftovers({paths.begin(), paths.end()}, {}, journal_);
    WriteTemporaries(paths, records);
}

void FileSet::RemoveOnCommit(fs::path path) { removals_.push_back(std::move(path)); }

std::vector<fs::path> FileSet::Written() const
{
    std::vector<fs::path> targets;
    for (const Step& step : steps_)
        targets.push_back(step.target);
    for (const File& file : files_)
        targets.push_back(file.target);
    return targets;
}

std::vector<fs::path> FileSet::Targets() const
{
    std::vector<fs::path> targets = Written();
    targets.insert(targets.end(), removals_.begin(), removals_.end());
    return targets;
}

void FileSet::Fail(const fs::path& target)
{
    FileError error = WriteError(target);  // target may be a step's
    // Each step back through the states a commit goes through, so that the journal, when it
    // must stay, still tells how to finish.
    bool undone = true;
    for (auto step = steps_.rbegin(); undone && step != steps_.rend(); ++step) {
        if (step->placed && (undone = TryRenameFile(step->target, step->temporary)))
            step->placed = false;
        if (undone && step->setAside && (undone = TryRenameFile(step->aside, step->target)))
            step->setAside = false;
    }
    if (!journalTemporary_.empty())
        RemoveOurs(journalTemporary_);
    if (undone && journaled_)
        undone = RemoveOurs(journal_);
    if (undone)
        RemoveTemporaries();
    steps_.clear();
    journalTemporary_.clear();
    journaled_ = false;
    throw error;
}

FileSet::Temporary FileSet::OpenTemporary(const fs::path& target)
{
    const fs::path temporary = TemporaryName(target);
    const std::optional<TargetState> state = WritableTarget(target);
    Temporary file(state ? CreateNewFile(temporary) : -1, steps_.size());
    if (file.descriptor < 0)
        Fail(target);
    steps_.push_back({target, temporary, {}, false, false, state->exists, state->permissions, {}});
    return file;
}

void FileSet::Append(Temporary& file, std::string_view bytes)
{
    if (!WriteAll(file.descriptor, bytes))
        Fail(steps_[file.step].target);
    steps_[file.step].content.Add(bytes);
}

void FileSet::Close(Temporary& file)
{
    const Step& step = steps_[file.step];
    if (step.targetExisted)
        fchmod(file.descriptor, static_cast<mode_t>(step.permissions));
    flush_.Add(std::exchange(file.descriptor, -1));
}

void FileSet::WriteTemporary(const fs::path& target, std::string_view bytes)
{
    Temporary file = OpenTemporary(target);
    Append(file, bytes);
    Close(file);
}

void FileSet::WriteTemporary(const fs::path& target, const std::function<void(RecordWriter&)>& records)
{
    WriteTemporaries(std::span(&target, 1), [&records](std::span<RecordWriter> writers) { records(writers[0]); });
}

void FileSet::WriteTemporaries(std::span<const fs::path> paths,
                               const std::function<void(std::span<RecordWriter>)>& records)
{
    std::vector<Temporary> files;
    files.reserve(paths.size());
    for (const fs::path& path : paths)
        files.push_back(OpenTemporary(path));
    std::vector<RecordWriter> writers;
    writers.reserve(paths.size());
    for (Temporary& file : files)
        writers.emplace_back([this, &file](std::string_view bytes) { Append(file, bytes); });
    records(writers);
    for (std::size_t f = 0; f < files.size(); ++f) {
        writers[f].Deliver();
        Close(files[f]);
    }
}

void FileSet::WriteJournal()
{
    const fs::path& first = steps_.front().target;  // named when the journal fails
    const fs::path folder = journal_.parent_path();
    written_ = {};
    for (Step& step : steps_) {
        if (step.target.parent_path() != folder)
            throw std::logic_error("a journaled set lies in one folder");
        if (step.targetExisted)
            step.aside = AsideName(step.target);
        written_.entries.push_back({step.target, step.temporary, step.aside, step.content});
    }
    written_.removals = removals_;
    journalTemporary_ = TemporaryName(journal_);
    Temporary file(CreateNewFile(journalTemporary_), 0);
    if (file.descriptor < 0 || !WriteAll(file.descriptor, JournalBytes(written_, folder)))
        Fail(first);
    flush_.Add(std::exchange(file.descriptor, -1));
    // The bytes first, then the journal's name, whose entry in the folder carries them all.
    if (!flush_.Bytes() || !TryRenameFile(journalTemporary_, journal_))
        Fail(first);
    journalTemporary_.clear();
    journaled_ = true;
    if (!FlushFolder(folder))
        Fail(first);
}

void FileSet::Place()
{
    for (Step& step : steps_) {
        // A set without journal is one file, whose rename replaces its target in one go; the
        // journal named the old file's place. A target gone since its temporary was written has
        // nothing to set aside.
        if (journaled_ && step.targetExisted) {
            if (TryRenameFile(step.target, step.aside))
                step.setAside = true;
            else if (PathExists(step.target))
                Fail(step.target);
        }
        if (!TryRenameFile(step.temporary, step.target))
            Fail(step.target);
        step.placed = true;
    }
}

void FileSet::Commit()
{
    // Files written at once have swept theirs already. A file the set removes may have a
    // temporary an earlier commit that wrote it left.
    std::vector<fs::path> targets = removals_;
    for (const File& file : files_)
        targets.push_back(file.target);
    if (!steps_.empty() || !files_.empty()) {
        Prepare(steps_.empty() ? files_.front().target : steps_.front().target);
        targets.push_back(journal_);  // its temporary too
        SweepLeftovers(targets, Written(), journal_);
    }
    for (const File& file : files_) {
        if (file.records)
            WriteTemporary(file.target, file.records);
        else
            WriteTemporary(file.target, file.bytes);
    }
    if (steps_.size() > 1 || (!steps_.empty() && !removals_.empty()))
        WriteJournal();
    else if (!steps_.empty() && !flush_.Bytes())
        Fail(steps_.back().target);
    Place();
    // Every new file is in place. The file system records the removals after the renames, so
    // that no crash finds the ones without the others.
    if (journaled_)
        RetireJournal(journal_, written_);
    else
        for (const fs::path& path : removals_)
            TryRemoveFile(path);
    files_.clear();
    steps_.clear();
    removals_.clear();
    journaled_ = false;
}

}  // namespace textio
