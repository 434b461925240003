// Journal format: a header line, one line per target ("T", then its name, its temporary's and
// its old file's, each as <length>:<bytes>, then the new file's size and sum), one per removal
// ("R"), and "fine <lines> <sum>" last, the sum over every byte before it; a journal without that
// last line, or whose sum differs, is not whole. The format before ("giornale 2") tells no new
// file's size and sum; the earliest ("giornale 1") ends in "fine <lines>", no sum.
#include "textio/journal.h"

#include "textio/diskflush.h"
#include "textio/files.h"
#include "textio/keptjournal.h"
#include "textio/leftovers.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdint>
#include <set>
#include <system_error>

namespace textio {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view Header = "giornale 3\n";
constexpr std::string_view HeaderWithoutContent = "giornale 2\n";
constexpr std::string_view EarlierHeader = "giornale 1\n";
constexpr std::string_view End = "fine ";
// The journal's name once its new files are all in place.
constexpr std::string_view Done = ".fatto";
// The journal's name while its commit is undone.
constexpr std::string_view Undoing = ".annullo";

fs::path DoneName(const fs::path& journal) { return fs::path(journal) += Done; }
fs::path UndoingName(const fs::path& journal) { return fs::path(journal) += Undoing; }

// The name a journal's name guards, in any of its states: "casa" for "casa.giornale.fatto".
std::optional<std::string_view> GuardedName(std::string_view name)
{
    for (const std::string_view state : {Done, Undoing})
        if (EndsAfter(name, state))
            return GuardedName(name.substr(0, name.size() - state.size()));
    if (!EndsAfter(name, JournalSuffix))
        return std::nullopt;
    return name.substr(0, name.size() - JournalSuffix.size());
}

uint64_t Sum(std::string_view bytes)
{
    Content content;
    content.Add(bytes);
    return content.sum;
}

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
    explicit Cursor(std::string_view bytes) : rest_(bytes) {}

    bool Take(std::string_view expected)
    {
        if (rest_.substr(0, expected.size()) != expected)
            return false;
        rest_.remove_prefix(expected.size());
        return true;
    }
    std::string_view Rest() const { return rest_; }
    template <class N = std::size_t>
    std::optional<N> Number()
    {
        N n = 0;
        const auto [end, error] = std::from_chars(rest_.data(), rest_.data() + rest_.size(), n);
        if (error != std::errc() || end == rest_.data())
            return std::nullopt;
        rest_.remove_prefix(static_cast<std::size_t>(end - rest_.data()));
        return n;
    }
    // " <length>:<bytes>", as written.
    std::optional<std::string_view> Name()
    {
        const auto length = Take(" ") ? Number() : std::nullopt;
        if (!length || !Take(":") || rest_.size() < *length)
            return std::nullopt;
        const std::string_view name = rest_.substr(0, *length);
        rest_.remove_prefix(*length);
        return name;
    }
    bool AtEnd() const { return rest_.empty(); }

private:
    std::string_view rest_;
};

// A journal's lines with their names as written: each target's three and the new file's content
// where told, each removal's one.
struct Lines {
    struct Entry {
        std::array<std::string_view, 3> names;
        std::optional<Content> content;
    };
    bool earlier = false;
    std::vector<Entry> entries;
    std::vector<std::string_view> removals;
};

// The lines of a whole journal; nullopt when it is not.
std::optional<Lines> ReadLines(std::string_view bytes)
{
    Cursor cursor(bytes);
    Lines lines;
    lines.earlier = cursor.Take(EarlierHeader);
    const bool content = !lines.earlier && cursor.Take(Header);
    if (!lines.earlier && !content && !cursor.Take(HeaderWithoutContent))
        return std::nullopt;
    for (;;) {
        if (cursor.Take("T")) {
            const auto target = cursor.Name(), temporary = cursor.Name(), aside = cursor.Name();
            if (!target || !temporary || !aside)
                return std::nullopt;
            Lines::Entry entry{{*target, *temporary, *aside}, std::nullopt};
            if (content) {
                const auto size = cursor.Take(" ") ? cursor.Number<uint64_t>() : std::nullopt;
                const auto sum = size && cursor.Take(" ") ? cursor.Number<uint64_t>() : std::nullopt;
                if (!sum)
                    return std::nullopt;
                entry.content = Content{*size, *sum};
            }
            if (!cursor.Take("\n"))
                return std::nullopt;
            lines.entries.push_back(entry);
        } else if (cursor.Take("R")) {
            const auto removal = cursor.Name();
            if (!removal || !cursor.Take("\n"))
                return std::nullopt;
            lines.removals.push_back(*removal);
        } else {
            const std::string_view summed = bytes.substr(0, bytes.size() - cursor.Rest().size());
            const auto count = cursor.Take(End) ? cursor.Number() : std::nullopt;
            bool whole = count && *count == lines.entries.size() + lines.removals.size();
            if (whole && !lines.earlier) {
                const auto sum = cursor.Take(" ") ? cursor.Number<uint64_t>() : std::nullopt;
                whole = sum && *sum == Sum(summed);
            }
            return whole && cursor.Take("\n") && cursor.AtEnd() ? std::optional(lines) : std::nullopt;
        }
    }
}

// The earlier format carries no sum: its journal is believed only when it names files as its
// build did, so that a byte changed in a name renames or removes no file. Each target is a file
// of the set (`prefix`), its temporary a copy of it as that build named them
// ("<target>.~<digits>.tmp"), and its old file's name empty (a target new to the folder) or
// another such copy; each removal is a file of the set that no target is; no name comes twice.
// A digit of a copy's name changed into another, or a removal's suffix changed, still passes:
// the journal then names a file that is not there, as if it had been lost meanwhile.
bool NamedAsItsBuildDid(const Lines& lines, std::string_view prefix)
{
    std::set<std::string_view> named;
    const auto once = [&named](std::string_view name) { return named.insert(name).second; };
    for (const Lines::Entry& entry : lines.entries) {
        const auto& [target, temporary, aside] = entry.names;
        if (!InSet(target, prefix) || !once(target) || !EarlierCopyOf(temporary, target) || !once(temporary)
            || !(aside.empty() || (EarlierCopyOf(aside, target) && once(aside))))
            return false;
    }
    return std::all_of(lines.removals.begin(), lines.removals.end(),
                       [&](std::string_view removal) { return InSet(removal, prefix) && once(removal); });
}

// A name as written, in the journal's folder; an empty one stays empty.
fs::path InFolder(const fs::path& folder, std::string_view name)
{
    return name.empty() ? fs::path() : folder / fs::path(std::string(name));
}

// The bytes of a journal as the journal at `path`, wherever they were read.
std::optional<Journal> Parse(std::string_view bytes, const fs::path& path)
{
    const std::optional<Lines> lines = ReadLines(bytes);
    if (!lines)
        return std::nullopt;
    if (lines->earlier) {
        const std::optional<std::string> prefix = SetPrefix(path.filename().string());
        if (!prefix || !NamedAsItsBuildDid(*lines, *prefix))
            return std::nullopt;
    }
    const fs::path folder = path.parent_path();
    Journal journal;
    journal.earlier = lines->earlier;
    for (const Lines::Entry& entry : lines->entries) {
        const auto& [target, temporary, aside] = entry.names;
        journal.entries.push_back(
            {InFolder(folder, target), InFolder(folder, temporary), InFolder(folder, aside), entry.content});
    }
    for (const std::string_view removal : lines->removals)
        journal.removals.push_back(InFolder(folder, removal));
    return journal;
}

void Place(const fs::path& from, const fs::path& to)
{
    if (!TryRenameFile(from, to))
        throw WriteError(to);
}

// True when the file at `path` holds `content`.
bool Holds(const fs::path& path, const Content& content)
{
    std::error_code ec;
    if (fs::file_size(path, ec) != content.size || ec)
        return false;
    const std::optional<Content> read = ContentOf(path);
    return read && *read == content;
}

bool AsideThere(const Journal::Entry& entry) { return !entry.aside.empty() && PathExists(entry.aside); }

// A commit sets each old file aside, then puts its new file in place, file after file: a target
// whose old file is aside (or had none) and whose temporary is gone holds its new file.
bool Placed(const Journal::Entry& entry)
{
    return !PathExists(entry.temporary) && PathExists(entry.target) && (entry.aside.empty() || AsideThere(entry));
}

// What each target holds: its new file, its old one, or either, as far as the files tell.
enum class Holding { Nothing, Old, New, Either };

// A target whose temporary is there, or that follows one whose temporary is there, was not
// replaced; one that the content the journal tells of tells apart holds what it says. Without
// it, a target whose old file is gone holds its new one when a target after it was replaced.
// While a commit is undone, a target whose old file is gone holds it again.
std::vector<Holding> TargetsHold(const Journal& journal, bool undoing)
{
    std::vector<Holding> holding;
    bool waiting = false;  // a temporary before is there
    for (std::size_t e = 0; e < journal.entries.size(); ++e) {
        const Journal::Entry& entry = journal.entries[e];
        const bool temporary = PathExists(entry.temporary);
        if (!PathExists(entry.target))
            holding.push_back(Holding::Nothing);
        else if (temporary || waiting)
            holding.push_back(Holding::Old);
        else if (entry.aside.empty() || AsideThere(entry))
            holding.push_back(Holding::New);
        else if (undoing)
            holding.push_back(Holding::Old);
        else if (entry.content)
            holding.push_back(Holds(entry.target, *entry.content) ? Holding::New : Holding::Old);
        else
            holding.push_back(std::any_of(journal.entries.begin() + static_cast<std::ptrdiff_t>(e) + 1,
                                          journal.entries.end(), Placed)
                                  ? Holding::New
                                  : Holding::Either);
        waiting = waiting || temporary;
    }
    return holding;
}

// The earliest format removes the old files in their order once every new file is in place:
// no temporary left, every target there, and the old files gone the first ones.
bool RemovingInOrder(const Journal& journal)
{
    bool removing = true;
    for (const Journal::Entry& entry : journal.entries) {
        if (PathExists(entry.temporary) || !PathExists(entry.target))
            return false;
        if (AsideThere(entry))
            removing = false;
        else if (!removing && !entry.aside.empty())
            return false;
    }
    return true;
}

enum class Way { Finish, Undo, Keep };

// Finished when every new file is there, undone when every old one is; kept when neither.
Way WayOf(const Journal& journal, bool undoing)
{
    if (!undoing && journal.earlier && RemovingInOrder(journal))
        return Way::Finish;
    const std::vector<Holding> holding = TargetsHold(journal, undoing);
    bool allNew = true, allOld = true;
    for (std::size_t e = 0; e < journal.entries.size(); ++e) {
        const Journal::Entry& entry = journal.entries[e];
        allNew = allNew && (PathExists(entry.temporary) || holding[e] == Holding::New);
        allOld = allOld && (entry.aside.empty() || AsideThere(entry) || holding[e] == Holding::Old);
    }
    if (allNew && !undoing)
        return Way::Finish;
    return allOld ? Way::Undo : Way::Keep;
}

// True when the journal tells the content of every new file.
bool TellsContents(const Journal& journal)
{
    return std::all_of(journal.entries.begin(), journal.entries.end(),
                       [](const Journal::Entry& entry) { return entry.content.has_value(); });
}

// True when `name` is one of the files the journal's commit writes or removes.
bool TargetOf(const Journal& journal, std::string_view name)
{
    return std::any_of(journal.entries.begin(), journal.entries.end(),
                       [name](const Journal::Entry& entry) { return entry.target.filename() == name; })
           || std::any_of(journal.removals.begin(), journal.removals.end(),
                          [name](const fs::path& removal) { return removal.filename() == name; });
}

// Copies beside the set that no whole journal names: told by no journal, they may be what is
// left of another commit. Only copies of the targets of `read` count, or of any file of the set
// when the journal at `path` cannot be read: the temporaries a run left of result files are no
// copies of a save.
bool CopiesNoJournalNames(const fs::path& path, const std::optional<Journal>& read)
{
    const std::optional<std::string> prefix = SetPrefix(path.filename().string());
    const std::vector<Leftover> leftovers = UnjournaledLeftovers(path.parent_path());
    return prefix && std::any_of(leftovers.begin(), leftovers.end(), [&](const Leftover& leftover) {
               return InSet(leftover.target, *prefix) && (!read || TargetOf(*read, leftover.target));
           });
}

// The journal at `path` kept under a name no kept journal bears, every file as it is; the
// journal that cannot be kept is named.
void Keep(const fs::path& path, const fs::path& journal)
{
    const fs::path kept = FreeKeptJournalName(journal);
    if (!TryRenameFile(path, kept))
        throw WriteError(path);
    if (!FlushFolder(journal.parent_path()))
        throw WriteError(kept);
}

// The old files and the removals of a journal marked done go, then the journal, unless an old
// file stays: the journal keeps it accounted for.
void RemoveOldFiles(const fs::path& done, const Journal& journal)
{
    bool gone = true;
    for (const Journal::Entry& entry : journal.entries)
        if (!entry.aside.empty())
            gone = TryRemoveFile(entry.aside) && gone;
    for (const fs::path& removal : journal.removals)
        TryRemoveFile(removal);
    if (gone)
        TryRemoveFile(done);
}

// Every new file is there: each takes its target's name, the old file set aside first as the
// commit does, so that a crash meanwhile still finds every new file; then the journal retires.
void Finish(const fs::path& path, const Journal& journal, const fs::path& folder)
{
    for (const Journal::Entry& entry : journal.entries) {
        if (!PathExists(entry.temporary))
            continue;
        if (!entry.aside.empty() && !PathExists(entry.aside) && PathExists(entry.target))
            Place(entry.target, entry.aside);
        Place(entry.temporary, entry.target);
    }
    if (!FlushFolder(folder))
        throw WriteError(journal.entries.front().target);
    RetireJournal(path, journal);
}

// A new file is missing, so no target was replaced yet for good: every old file takes its name
// back, and a new file where there was none goes; then the new files not in place and the
// journal at `path`. Each step leaves the missing file missing, so that a crash meanwhile has
// the next try undo the rest.
void Undo(const fs::path& path, const Journal& journal, const fs::path& folder)
{
    for (auto entry = journal.entries.rbegin(); entry != journal.entries.rend(); ++entry) {
        if (!entry->aside.empty() && PathExists(entry->aside))
            Place(entry->aside, entry->target);
        else if (entry->aside.empty() && !PathExists(entry->temporary))
            RemoveFile(entry->target);
    }
    if (!FlushFolder(folder))
        throw WriteError(journal.entries.front().target);
    for (const Journal::Entry& entry : journal.entries)
        RemoveFile(entry.temporary);
    RemoveFile(path);
}

// The journal at `path`, the one at `journal` in the state `undoing` tells, finished, undone or
// kept. Named only once whole: one that cannot be read was damaged since, and tells nothing; it
// goes unless copies lie beside the set, of which it may have told. One that tells each new
// file's content knows its own files from any other copy; one that does not cannot tell its
// copies from those of another commit beside them.
void Complete(const fs::path& path, const fs::path& journal, bool undoing)
{
    const fs::path folder = path.parent_path();
    const std::optional<Journal> read = ReadJournal(path);
    if (!read || read->entries.empty()) {
        if (read || !CopiesNoJournalNames(journal, read))
            RemoveFile(path);
        else
            Keep(path, journal);
        return;
    }
    const bool foreignCopies = !undoing && !TellsContents(*read) && CopiesNoJournalNames(journal, read);
    const Way way = foreignCopies ? Way::Keep : WayOf(*read, undoing);
    if (way == Way::Keep) {
        Keep(path, journal);
    } else if (way == Way::Finish) {
        Finish(path, *read, folder);
    } else {
        // An old file put back must not be taken for a new one: the journal takes its new name
        // on the disk first.
        const fs::path undoingName = UndoingName(journal);
        if (!undoing) {
            Place(path, undoingName);
            if (!FlushFolder(folder))
                throw WriteError(undoingName);
        }
        Undo(undoingName, *read, folder);
    }
}

}  // namespace

std::string JournalBytes(const Journal& journal, const fs::path& folder)
{
    const bool content = TellsContents(journal);
    std::string bytes(content ? Header : HeaderWithoutContent);
    for (const Journal::Entry& entry : journal.entries) {
        bytes += 'T';
        PutName(bytes, entry.target, folder);
        PutName(bytes, entry.temporary, folder);
        PutName(bytes, entry.aside, folder);
        if (content)
            bytes += ' ' + std::to_string(entry.content->size) + ' ' + std::to_string(entry.content->sum);
        bytes += '\n';
    }
    for (const fs::path& removal : journal.removals) {
        bytes += 'R';
        PutName(bytes, removal, folder);
        bytes += '\n';
    }
    const uint64_t sum = Sum(bytes);
    bytes += End;
    bytes += std::to_string(journal.entries.size() + journal.removals.size());
    bytes += ' ';
    bytes += std::to_string(sum);
    bytes += '\n';
    return bytes;
}

std::optional<Journal> ReadJournal(const fs::path& path) { return ReadJournalAs(path, path); }

bool EndsAfter(std::string_view name, std::string_view end)
{
    return name.size() > end.size() && name.ends_with(end);
}

bool IsJournalName(std::string_view name) { return GuardedName(name).has_value(); }

std::optional<std::string> SetPrefix(std::string_view name)
{
    const std::optional<std::string_view> guarded = GuardedName(name);
    return guarded ? std::optional(std::string(*guarded) + '.') : std::nullopt;
}

std::optional<Journal> ReadJournalAs(const fs::path& file, const fs::path& path)
{
    try {
        return Parse(ReadFileBytes(file), path);
    } catch (const FileError&) {
        return std::nullopt;
    }
}

bool FilesTellTheWay(const Journal& journal) { return WayOf(journal, false) != Way::Keep; }

std::vector<fs::path> ChangedSince(const Journal& journal)
{
    std::vector<fs::path> changed;
    for (const Journal::Entry& entry : journal.entries)
        if (!PathExists(entry.target) || (entry.content && !Holds(entry.target, *entry.content)))
            changed.push_back(entry.target);
    return changed;
}

bool Ended(const Journal& journal)
{
    return std::none_of(journal.entries.begin(), journal.entries.end(),
                        [](const Journal::Entry& entry) { return PathExists(entry.temporary); });
}

void Content::Add(std::string_view bytes)
{
    // FNV-1a: any byte changed or moved changes it.
    for (const char c : bytes)
        sum = (sum ^ static_cast<unsigned char>(c)) * 1099511628211ull;
    size += bytes.size();
}

std::optional<Content> ContentOf(const fs::path& path)
{
    try {
        Content content;
        content.Add(ReadFileBytes(path));
        return content;
    } catch (const FileError&) {
        return std::nullopt;
    }
}

bool JournalInAnyState(const fs::path& path)
{
    return PathExists(path) || PathExists(DoneName(path)) || PathExists(UndoingName(path));
}

void RetireJournal(const fs::path& path, const Journal& journal)
{
    const fs::path done = DoneName(path);
    if (TryRenameFile(path, done))
        RemoveOldFiles(done, journal);
}

void CompleteJournal(const fs::path& path)
{
    const fs::path done = DoneName(path);
    if (PathExists(done)) {
        const std::optional<Journal> journal = ReadJournal(done);
        if (!journal)
            RemoveFile(done);
        else if (ChangedSince(*journal).empty())
            RemoveOldFiles(done, *journal);
        else
            Keep(done, path);
    }
    const fs::path undoing = UndoingName(path);
    if (PathExists(undoing))
        Complete(undoing, path, true);
    if (PathExists(path))
        Complete(path, path, false);
}

}  // namespace textio
