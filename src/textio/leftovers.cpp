/*
 * Names the copies a commit puts beside its targets, finds them again after a crash, and judges
 * from names, times and absent files how far that commit had got. Beside writes the name format
 * and AsLeftover parses it back, so the two must change together. UnjournaledLeftovers lists one
 * folder less what its journals name; LeftoversToSweep picks from that what the next write may
 * remove, and CommitWithoutJournal sorts it into the result MayBeMixed judges. The functions
 * return paths and leave removing or moving to their callers. The name counter is the one state
 * kept between calls.
 */
#include "textio/leftovers.h"

#include "textio/files.h"
#include "textio/journal.h"
#include "textio/keptjournal.h"

#include <algorithm>
#include <atomic>
#include <iterator>
#include <map>
#include <optional>
#include <random>
#include <set>
#include <string_view>
#include <system_error>
#include <utility>

namespace textio {
namespace {

namespace fs = std::filesystem;

// None of the three ends is the tail of another, so a name matches one at most and the order of
// the table in AsLeftover is free.
constexpr std::string_view TemporaryEnd = ".nuovo";
constexpr std::string_view AsideEnd = ".vecchio";
constexpr std::string_view EarlierEnd = ".tmp";

// "<target>.~<n><end>", a name no file bears: the leftovers of a crashed process may (its
// counter went on from the same start when it was forked). The counter starts at random so that
// two processes writing in one folder rarely meet.
fs::path Beside(const fs::path& target, std::string_view end)
{
    // Shared by all threads of the process: the atomic step hands each call its own number, and a
    // number whose name is taken is simply used up.
    static std::atomic<unsigned long long> counter{std::random_device{}()};
    for (;;) {
        fs::path name = target;
        name += ".~" + std::to_string(counter.fetch_add(1)) + std::string(end);
        // The name is only found free, not reserved: no file exists under it until the caller
        // creates one.
        if (!PathExists(name))
            return name;
    }
}

// The leftover a name is, when it is one: "<target>.~<digits>" and one of the three ends.
std::optional<Leftover> AsLeftover(const fs::path& path)
{
    const std::string name = path.filename().string();
    using enum Leftover::Kind;
    const std::pair<std::string_view, Leftover::Kind> ends[] = {
        {TemporaryEnd, New}, {AsideEnd, Old}, {EarlierEnd, Earlier}};
    const auto end =
        std::find_if(std::begin(ends), std::end(ends), [&name](const auto& e) { return EndsAfter(name, e.first); });
    if (end == std::end(ends))
        return std::nullopt;
    // "casa.mur.~1234.nuovo" has 20 characters: less the 6 of the end, the stem is
    // "casa.mur.~1234", the mark is at 8, the digits are "1234" and the target "casa.mur".
    const std::string_view stem = std::string_view(name).substr(0, name.size() - end->first.size());
    // The last mark counts, as a target may hold one itself: "a.~1.~2.tmp" stands beside "a.~1".
    const std::size_t mark = stem.rfind(".~");
    // Refuses an empty target and an empty run of digits; the latter would pass the test below,
    // since all_of is true of an empty range.
    if (mark == std::string_view::npos || mark == 0 || mark + 2 == stem.size())
        return std::nullopt;
    const std::string_view digits = stem.substr(mark + 2);
    if (!std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return std::nullopt;
    return Leftover{path, std::string(stem.substr(0, mark)), end->second};
}

// The newest time of a file of the set in `folder`: the oldest time there is when it has none,
// nullopt when one cannot be read.
std::optional<fs::file_time_type> NewestInSet(const fs::path& folder, std::string_view prefix)
{
    // The lowest time is the neutral start for max, and with no file in the set any later time
    // counts as newer.
    fs::file_time_type newest = fs::file_time_type::min();
    std::error_code ec;
    for (fs::directory_iterator entry(folder.empty() ? fs::path(".") : folder, ec), end; !ec && entry != end;
         entry.increment(ec)) {
        std::error_code type;
        if (!InSet(entry->path().filename().string(), prefix) || !entry->is_regular_file(type))
            continue;
        const fs::file_time_type time = entry->last_write_time(type);
        if (type)
            return std::nullopt;
        newest = std::max(newest, time);
    }
    return newest;
}

// The earlier build's files are the new files of a save cut before its journal: one for each
// target at most, each written after the whole old set, so strictly newer than every file of the
// set (equal times count as older). A save cut among its renames interleaves placed files and
// old ones set aside; a folder copied without its times may make each old file newer than its
// own target, never than every file of the set.
bool EarlierFilesNew(const std::vector<Leftover>& leftovers, const fs::path& folder, std::string_view prefix)
{
    std::set<std::string> targets;
    // A second copy of one target means that one of the two may be its old file, which the times
    // need not tell apart, so the answer is no at once.
    for (const Leftover& leftover : leftovers)
        if (leftover.kind == Leftover::Kind::Earlier && !targets.insert(leftover.target).second)
            return false;
    if (targets.empty())
        return true;
    const std::optional<fs::file_time_type> newest = NewestInSet(folder, prefix);
    // A time that cannot be read, in the set or of a leftover, gives false: the files are then not
    // taken for new ones.
    return newest && std::all_of(leftovers.begin(), leftovers.end(), [&](const Leftover& leftover) {
               if (leftover.kind != Leftover::Kind::Earlier)
                   return true;
               std::error_code ec;
               const fs::file_time_type time = fs::last_write_time(leftover.path, ec);
               return !ec && time > *newest;
           });
}

// True when `leftover` stands beside one of `targets`.
bool BesideOneOf(const Leftover& leftover, const std::vector<fs::path>& targets)
{
    // Only file names are compared, so the caller must pass leftovers from the targets' own
    // folder.
    return std::any_of(targets.begin(), targets.end(),
                       [&leftover](const fs::path& target) { return target.filename() == leftover.target; });
}

}  // namespace

bool InSet(std::string_view name, std::string_view prefix)
{
    // The search starts after the prefix, which may hold points itself. With "casa." the name
    // "casa.mur" is in the set, while "casa.mur.~1234.nuovo" is not: leftovers never count as
    // files of their set.
    return name.size() > prefix.size() && name.starts_with(prefix)
           && name.find_first_of("./", prefix.size()) == std::string_view::npos && !IsJournalName(name);
}

bool EarlierCopyOf(std::string_view name, std::string_view target)
{
    const fs::path path{std::string(name)};
    const std::optional<Leftover> leftover = AsLeftover(path);
    // AsLeftover looks at the last component alone, so the final test refuses a name that carries
    // a folder.
    return leftover && leftover->kind == Leftover::Kind::Earlier && leftover->target == target
           && path == path.filename();
}

fs::path TemporaryName(const fs::path& target) { return Beside(target, TemporaryEnd); }

fs::path AsideName(const fs::path& target) { return Beside(target, AsideEnd); }

std::vector<Leftover> UnjournaledLeftovers(const fs::path& folder)
{
    std::vector<Leftover> leftovers;
    std::vector<fs::path> journals;
    std::error_code ec;
    for (fs::directory_iterator entry(folder.empty() ? fs::path(".") : folder, ec), end; !ec && entry != end;
         entry.increment(ec)) {
        // Built on `folder` as given: for an empty one this is the bare name, without the "./" the
        // iterator would put before it.
        const fs::path path = folder / entry->path().filename();
        if (IsJournalName(path.filename().string()))
            journals.push_back(path);
        else if (std::optional<Leftover> leftover = AsLeftover(path))
            leftovers.push_back(std::move(*leftover));
    }
    std::set<fs::path> named;
    // A journal that ReadJournal returns nothing for shields no file: the copies it stood for stay
    // in the list.
    for (const fs::path& journal : journals)
        if (const std::optional<Journal> read = ReadJournal(journal))
            for (const Journal::Entry& entry : read->entries) {
                named.insert(entry.temporary);
                named.insert(entry.aside);
            }
    // Paths are matched as spelled, with no look at the disk: "a/x" and "./a/x" would be different
    // files here.
    std::erase_if(leftovers, [&named](const Leftover& leftover) { return named.count(leftover.path) > 0; });
    std::sort(leftovers.begin(), leftovers.end(),
              [](const Leftover& a, const Leftover& b) { return a.path < b.path; });
    return leftovers;
}

bool AnyAside(const std::vector<Leftover>& leftovers)
{
    return std::any_of(leftovers.begin(), leftovers.end(),
                       [](const Leftover& leftover) { return leftover.kind == Leftover::Kind::Old; });
}

bool RenamesBegun(const std::vector<Leftover>& leftovers, const std::vector<fs::path>& targets)
{
    // The earlier build's files count as new ones here, since their name does not tell old from
    // new.
    const auto newFileLeft = [&leftovers](const fs::path& target) {
        const std::string name = target.filename().string();
        return std::any_of(leftovers.begin(), leftovers.end(), [&name](const Leftover& leftover) {
            return leftover.kind != Leftover::Kind::Old && leftover.target == name;
        });
    };
    if (targets.empty())
        return false;
    const auto later = std::next(targets.begin());
    // For targets A, B, C with new files left of B and C only, A's has already taken its name:
    // true. With those of A and B left, the writing may just have stopped before C, and the line
    // below decides.
    if (!newFileLeft(targets.front()))
        return std::any_of(later, targets.end(), newFileLeft);
    // This is the moment between setting the first old file aside and placing its new one. When no
    // later target exists either, as in a first save, nothing tells of renames and the answer is
    // false.
    return !PathExists(targets.front()) && std::any_of(later, targets.end(), PathExists);
}

std::vector<fs::path> LastTargetsFirst(std::vector<fs::path> copies, const std::vector<fs::path>& targets)
{
    // The place of a copy's target among `targets` from the last: 0 for a file not among them.
    const auto fromTheLast = [&targets](const fs::path& copy) {
        const std::optional<Leftover> leftover = AsLeftover(copy);
        // Of three targets the last gives 1 and the first 3. A path that is no leftover skips the
        // loop and gives 0, so it sorts to the front.
        for (std::size_t t = targets.size(); leftover && t-- > 0;)
            if (targets[t].filename() == leftover->target)
                return targets.size() - t;
        return std::size_t{0};
    };
    // Stable, so that copies of the same target keep the order they came in.
    std::stable_sort(copies.begin(), copies.end(),
                     [&](const fs::path& a, const fs::path& b) { return fromTheLast(a) < fromTheLast(b); });
    return copies;
}

std::vector<fs::path> LeftoversToSweep(const std::vector<fs::path>& targets, const std::vector<fs::path>& order,
                                       const fs::path& journal)
{
    std::vector<fs::path> swept;
    if (!KeptJournals(journal).empty())
        return swept;
    std::map<fs::path, std::set<std::string>> names;  // folder: target names
    for (const fs::path& target : targets)
        names[target.parent_path()].insert(target.filename().string());
    for (const auto& [folder, inFolder] : names) {
        const std::vector<Leftover> leftovers = UnjournaledLeftovers(folder);
        // Skips this folder alone; the others are still swept. The test takes `order`, the whole
        // set, because `targets` may be just a part of it and would not show how far a commit of
        // the set had got.
        if (AnyAside(leftovers) || RenamesBegun(leftovers, order))
            continue;
        std::vector<fs::path> inThisFolder;
        // No old file reaches this point, so what is passed over is other files' copies and the
        // earlier build's, save those of journals.
        for (const Leftover& leftover : leftovers)
            if (inFolder.count(leftover.target)
                && (leftover.kind == Leftover::Kind::New || IsJournalName(leftover.target)))
                inThisFolder.push_back(leftover.path);
        for (fs::path& path : LastTargetsFirst(inThisFolder, order))
            swept.push_back(std::move(path));
    }
    return swept;
}

InterruptedCommit CommitWithoutJournal(const fs::path& journal, const std::vector<fs::path>& targets)
{
    const std::optional<std::string> prefix = SetPrefix(journal.filename().string());
    if (!prefix)
        return {};
    std::vector<Leftover> leftovers = UnjournaledLeftovers(journal.parent_path());
    // Done before any judgement, so that copies of other sets in the same folder cannot make this
    // one look interrupted.
    std::erase_if(leftovers, [&prefix](const Leftover& leftover) { return !InSet(leftover.target, *prefix); });
    InterruptedCommit left;
    left.journalKept = !KeptJournals(journal).empty();
    left.renamesBegun = RenamesBegun(leftovers, targets);
    // Any one of these signs is enough to report old and new copies; without one, new files are
    // just remains of a save that never reached its renames.
    const bool told = AnyAside(leftovers) || left.renamesBegun || left.journalKept;
    left.earlierFilesNew = !told && EarlierFilesNew(leftovers, journal.parent_path(), *prefix);
    for (const Leftover& leftover : leftovers) {
        // Listed whether `told` or not, as these may be old files. Old files are taken for the
        // whole set, new ones only beside `targets`.
        if (leftover.kind == Leftover::Kind::Earlier)
            left.earlierFiles.push_back(leftover.path);
        else if (told && leftover.kind == Leftover::Kind::Old)
            left.oldFiles.push_back(leftover.path);
        else if (told && BesideOneOf(leftover, targets))
            left.newFiles.push_back(leftover.path);
    }
    return left;
}

std::vector<fs::path> InterruptedCommit::LeavingOrder(const std::vector<fs::path>& targets) const
{
    std::vector<fs::path> all;
    for (const std::vector<fs::path>* kind : {&newFiles, &earlierFiles, &oldFiles}) {
        const std::vector<fs::path> ordered = LastTargetsFirst(*kind, targets);
        all.insert(all.end(), ordered.begin(), ordered.end());
    }
    return all;
}

std::vector<fs::path> InterruptedCommit::AllFiles() const
{
    // Within each kind the files stay sorted by path, as CommitWithoutJournal filled them in;
    // LeavingOrder sorts by target instead.
    std::vector<fs::path> all = newFiles;
    all.insert(all.end(), earlierFiles.begin(), earlierFiles.end());
    all.insert(all.end(), oldFiles.begin(), oldFiles.end());
    return all;
}

bool MayBeMixed(const InterruptedCommit& left, bool journalFound)
{
    // With only earlier files left, all newer than the set, the answer is false; the same files
    // beside a found journal give true, since the renames may then have started.
    return !left.oldFiles.empty() || left.renamesBegun || (left.journalKept && !left.AllFiles().empty())
           || (!left.earlierFiles.empty() && (journalFound || !left.earlierFilesNew));
}

}  // namespace textio
