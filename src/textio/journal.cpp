// Journal format: a header line, one line per target ("T", then its name, its temporary's and
// its old file's, each as <length>:<bytes>), one per removal ("R"), and "fine <lines>" last; a
// journal without that last line is not whole.
#include "textio/journal.h"

#include "textio/diskflush.h"
#include "textio/files.h"

#include <algorithm>
#include <charconv>

namespace textio {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view Header = "giornale 1\n";
constexpr std::string_view End = "fine ";
// The journal's name while its commit is being undone.
constexpr std::string_view Undoing = ".annullo";

fs::path UndoingName(const fs::path& journal) { return fs::path(journal) += Undoing; }

void PutName(std::string& bytes, const fs::path& name, const fs::path& folder)
{
    const std::string text = name.empty() ? std::string() : name.lexically_relative(folder).string();
    bytes += ' ';
    bytes += std::to_string(text.size());
    bytes += ':';
    bytes += text;
}

// Reads the journal's bytes from the front.
class Cursor {
public:
    Cursor(std::string_view bytes, fs::path folder) : rest_(bytes), folder_(std::move(folder)) {}

    bool Take(std::string_view expected)
    {
        if (rest_.substr(0, expected.size()) != expected)
            return false;
        rest_.remove_prefix(expected.size());
        return true;
    }
    std::optional<std::size_t> Number()
    {
        std::size_t n = 0;
        const auto [end, error] = std::from_chars(rest_.data(), rest_.data() + rest_.size(), n);
        if (error != std::errc() || end == rest_.data())
            return std::nullopt;
        rest_.remove_prefix(static_cast<std::size_t>(end - rest_.data()));
        return n;
    }
    // " <length>:<bytes>", resolved in the journal's folder; an empty name stays empty.
    std::optional<fs::path> Name()
    {
        const auto length = Take(" ") ? Number() : std::nullopt;
        if (!length || !Take(":") || rest_.size() < *length)
            return std::nullopt;
        const std::string_view name = rest_.substr(0, *length);
        rest_.remove_prefix(*length);
        return name.empty() ? fs::path() : folder_ / fs::path(std::string(name));
    }
    bool AtEnd() const { return rest_.empty(); }

private:
    std::string_view rest_;
    fs::path folder_;
};

std::optional<Journal> Parse(std::string_view bytes, const fs::path& folder)
{
    Cursor cursor(bytes, folder);
    if (!cursor.Take(Header))
        return std::nullopt;
    Journal journal;
    for (;;) {
        if (cursor.Take("T")) {
            const auto target = cursor.Name(), temporary = cursor.Name(), aside = cursor.Name();
            if (!target || !temporary || !aside || !cursor.Take("\n"))
                return std::nullopt;
            journal.entries.push_back({*target, *temporary, *aside});
        } else if (cursor.Take("R")) {
            const auto removal = cursor.Name();
            if (!removal || !cursor.Take("\n"))
                return std::nullopt;
            journal.removals.push_back(*removal);
        } else {
            const auto lines = cursor.Take(End) ? cursor.Number() : std::nullopt;
            const bool whole = lines && *lines == journal.entries.size() + journal.removals.size() && cursor.Take("\n")
                               && cursor.AtEnd();
            return whole ? std::optional(journal) : std::nullopt;
        }
    }
}

void Place(const fs::path& from, const fs::path& to)
{
    if (!TryRenameFile(from, to))
        throw WriteError(to);
}

// Every new file is there: each takes its target's name; then the old ones go.
void Finish(const Journal& journal, const fs::path& folder)
{
    for (const Journal::Entry& entry : journal.entries)
        if (PathExists(entry.temporary))
            Place(entry.temporary, entry.target);
    if (!FlushFolder(folder))
        throw WriteError(journal.entries.front().target);
    for (const Journal::Entry& entry : journal.entries)
        if (!entry.aside.empty())
            TryRemoveFile(entry.aside);
    for (const fs::path& removal : journal.removals)
        TryRemoveFile(removal);
}

// A new file is missing, so no target was replaced yet for good: every old file takes its name
// back, and a new file where there was none goes.
void Undo(const Journal& journal, const fs::path& folder)
{
    for (auto entry = journal.entries.rbegin(); entry != journal.entries.rend(); ++entry) {
        if (!entry->aside.empty() && PathExists(entry->aside))
            Place(entry->aside, entry->target);
        else if (entry->aside.empty() && !PathExists(entry->temporary))
            RemoveFile(entry->target);
    }
    if (!FlushFolder(folder))
        throw WriteError(journal.entries.front().target);
}

}  // namespace

std::string JournalBytes(const Journal& journal, const fs::path& folder)
{
    std::string bytes(Header);
    for (const Journal::Entry& entry : journal.entries) {
        bytes += 'T';
        PutName(bytes, entry.target, folder);
        PutName(bytes, entry.temporary, folder);
        PutName(bytes, entry.aside, folder);
        bytes += '\n';
    }
    for (const fs::path& removal : journal.removals) {
        bytes += 'R';
        PutName(bytes, removal, folder);
        bytes += '\n';
    }
    bytes += End;
    bytes += std::to_string(journal.entries.size() + journal.removals.size());
    bytes += '\n';
    return bytes;
}

std::optional<Journal> ReadJournal(const fs::path& path)
{
    try {
        return Parse(ReadFileBytes(path), path.parent_path());
    } catch (const FileError&) {
        return std::nullopt;
    }
}

bool IsJournalName(std::string_view name)
{
    const auto endsWith = [name](std::string_view end) {
        return name.size() > end.size() && name.substr(name.size() - end.size()) == end;
    };
    return endsWith(JournalSuffix) || (endsWith(Undoing) && IsJournalName(name.substr(0, name.size() - Undoing.size())));
}

void CompleteJournal(const fs::path& path)
{
    const fs::path folder = path.parent_path();
    const fs::path undoing = UndoingName(path);
    if (PathExists(undoing)) {
        if (const std::optional<Journal> journal = ReadJournal(undoing); journal && !journal->entries.empty())
            Undo(*journal, folder);
        RemoveFile(undoing);
    }
    if (!PathExists(path))
        return;
    // A journal that is not whole was being written: nothing was renamed yet.
    const std::optional<Journal> journal = ReadJournal(path);
    if (journal && !journal->entries.empty()) {
        const bool allNew = std::all_of(journal->entries.begin(), journal->entries.end(), [](const auto& entry) {
            return PathExists(entry.temporary) || PathExists(entry.target);
        });
        if (!allNew) {
            // Renamed first: an old file put back must not make a later try take the set for new.
            Place(path, undoing);
            Undo(*journal, folder);
            RemoveFile(undoing);
            return;
        }
        Finish(*journal, folder);
    }
    RemoveFile(path);
}

}  // namespace textio
