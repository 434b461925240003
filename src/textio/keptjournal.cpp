/*
 * Keeps journals, and lists of copies, under numbered names beside the set, finds them again in
 * order and tells why one stays. Journals and lists share one run of names, so a reader tells them
 * apart by their bytes: ListedCopies refuses what is no whole list, and WhyKept reports a list as
 * unreadable. The names are read from the folder on each call, with nothing cached between calls.
 */
#include "textio/keptjournal.h"

#include "textio/files.h"
#include "textio/journal.h"

#include <algorithm>
#include <charconv>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <utility>

namespace textio {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view Kept = ".sospeso";
// A list of copies: this line, a name a line, then "fine <names> <sum>", the sum over every byte
// before it (Content), which no journal's reader takes.
constexpr std::string_view ListHeader = "copie elencate\n";
constexpr std::string_view ListEnd = "fine ";

std::string SumOf(std::string_view bytes)
{
    Content content;
    content.Add(bytes);
    return std::to_string(content.sum);
}

// The place of `name` among the kept names of `first`: 1 for the first, n for "<first>-<n>";
// nullopt for any other name.
std::optional<unsigned long> PlaceAmongKept(std::string_view name, std::string_view first)
{
    if (name == first)
        return 1;
    // At least two characters must follow `first`, the hyphen and one digit, so digits[0] below
    // exists.
    if (!name.starts_with(first) || name.size() < first.size() + 2 || name[first.size()] != '-')
        return std::nullopt;
    const std::string_view digits = name.substr(first.size() + 1);
    unsigned long n = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), n);
    // One number has one spelling: "-2" gives 2, while "-1", "-02", "-2a" and a number too large
    // for the type give nullopt. The name without a number is already place 1.
    if (error != std::errc() || end != digits.data() + digits.size() || digits[0] == '0' || n < 2)
        return std::nullopt;
    return n;
}

}  // namespace

// Appending with += adds no separator, so the result is a sibling of the journal and not a file
// below it.
fs::path KeptJournalName(const fs::path& path) { return fs::path(path) += Kept; }

fs::path FreeKeptJournalName(const fs::path& path)
{
    const fs::path first = KeptJournalName(path);
    for (unsigned long n = 1;; ++n) {
        fs::path name = first;
        if (n > 1) {
            std::string number = "-";
            number += std::to_string(n);
            name += number;
        }
        if (!PathExists(name))
            return name;
    }
}

std::vector<fs::path> KeptJournals(const fs::path& path)
{
    const std::string first = KeptJournalName(path).filename().string();
    const fs::path folder = path.parent_path();
    std::vector<std::pair<unsigned long, fs::path>> found;
    std::error_code ec;
    // An empty parent is searched as ".", but the paths returned stay without it, in the form
    // `path` has. An error ends the loop, and what was found until then is returned.
    for (fs::directory_iterator entry(folder.empty() ? fs::path(".") : folder, ec), end; !ec && entry != end;
         entry.increment(ec)) {
        const std::string name = entry->path().filename().string();
        if (const std::optional<unsigned long> place = PlaceAmongKept(name, first))
            found.emplace_back(*place, folder / name);
    }
    // A folder is listed in no set order. Sorting by number puts "-10" after "-2", which sorting
    // by name would not.
    std::sort(found.begin(), found.end());
    std::vector<fs::path> kept;
    for (auto& [place, name] : found)
        kept.push_back(std::move(name));
    return kept;
}

void RemoveKeptJournals(const fs::path& path)
{
    const std::vector<fs::path> kept = KeptJournals(path);
    // Going down from the highest number, a removal broken off leaves the lower ones, so the next
    // journal kept is still numbered after them.
    for (auto journal = kept.rbegin(); journal != kept.rend(); ++journal)
        TryRemoveFile(*journal);
}

KeptBecause WhyKept(const fs::path& kept, const fs::path& path)
{
    const std::optional<Journal> journal = ReadJournalAs(kept, path);
    if (!journal)
        return KeptBecause::Unreadable;
    // Asked before FilesTellTheWay, whose answer only parts the two reasons left over.
    if (Ended(*journal) && !ChangedSince(*journal).empty())
        return KeptBecause::ChangedSince;
    return FilesTellTheWay(*journal) ? KeptBecause::CopiesItDoesNotName : KeptBecause::FilesCannotTell;
}

bool KeepListedCopies(const fs::path& path, const std::vector<fs::path>& copies)
{
    std::string bytes(ListHeader);
    for (const fs::path& copy : copies)
        bytes += copy.filename().string() + '\n';
    // The right side is built before anything is appended, so the sum covers the header and the
    // names but not this line. Two copies end the list with "fine 2 <sum>".
    bytes += std::string(ListEnd) + std::to_string(copies.size()) + ' ' + SumOf(bytes) + '\n';
    try {
        WriteFileAtomic(FreeKeptJournalName(path), bytes);
        return true;
    } catch (const FileError&) {
        return false;
    }
}

std::optional<std::vector<fs::path>> ListedCopies(const fs::path& kept)
{
    std::string bytes;
    try {
        bytes = ReadFileBytes(kept);
    } catch (const FileError&) {
        return std::nullopt;
    }
    if (!bytes.starts_with(ListHeader) || !bytes.ends_with('\n'))
        return std::nullopt;
    // The search starts before the final newline and so finds the start of the last line. With the
    // header alone it finds nothing, npos + 1 is 0, no name is read and the comparison below
    // fails.
    const std::size_t end = bytes.rfind('\n', bytes.size() - 2) + 1;
    std::vector<fs::path> copies;
    for (std::size_t line = ListHeader.size(); line < end;) {
        const std::size_t next = bytes.find('\n', line);
        copies.push_back(kept.parent_path() / bytes.substr(line, next - line));
        line = next + 1;
    }
    // The last line is built anew from what was read and compared whole, so a list cut short or
    // altered is refused without parsing its numbers.
    const std::string last = std::string(ListEnd) + std::to_string(copies.size()) + ' ' + SumOf(bytes.substr(0, end)) + '\n';
    if (bytes.substr(end) != last)
        return std::nullopt;
    return copies;
}

}  // namespace textio
