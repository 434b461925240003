// The journal a commit of several files writes beside them before it renames any: which target
// takes which temporary, under which name its old file waits meanwhile, and which files go once
// all are in place. Whoever finds a journal finishes or undoes that commit.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace textio {

// A journal's name: the name it guards followed by this.
inline constexpr std::string_view JournalSuffix = ".giornale";

// What a file holds, told apart from other bytes: its size and a sum over its bytes.
struct Content {
    uint64_t size = 0;
    uint64_t sum = 14695981039346656037ull;
    // The bytes that follow in the file.
    void Add(std::string_view bytes);
    bool operator==(const Content&) const = default;
};
// The content of the file at `path`; nullopt when it cannot be read.
std::optional<Content> ContentOf(const std::filesystem::path& path);

struct Journal {
    struct Entry {
        std::filesystem::path target;
        std::filesystem::path temporary;
        std::filesystem::path aside;  // empty: the target had no old file
        // The new file's; none in journals written before it was told.
        std::optional<Content> content;
    };
    std::vector<Entry> entries;
    std::vector<std::filesystem::path> removals;
    // Written by the earlier build ("giornale 1"): its old files wait under temporaries' names,
    // its commit marks no journal done, and its undo renames the journal with ".annullo" first.
    bool earlier = false;
};

// The journal's bytes, each name relative to `folder`, where every file of the journal lies: in
// today's format when every entry tells its new file's content, else in the one before it.
std::string JournalBytes(const Journal& journal, const std::filesystem::path& folder);
// The journal at `path`, of either format, its names in its folder; nullopt when it is missing
// or not whole, or when one of the earlier format names a file its build never named so.
std::optional<Journal> ReadJournal(const std::filesystem::path& path);

// True for the name of a journal, of one whose commit is done, or of one being undone.
bool IsJournalName(std::string_view name);
// What the names of the files of the set whose journal bears `name` (in any state) begin with:
// "casa." for "casa.giornale"; nullopt for a name that is no journal's.
std::optional<std::string> SetPrefix(std::string_view name);
// True when the journal at `path` is there under its name, marked done or being undone.
bool JournalInAnyState(const std::filesystem::path& path);

// The journal in the file at `file` (one kept, keptjournal.h), read as the journal at `path`;
// nullopt as ReadJournal.
std::optional<Journal> ReadJournalAs(const std::filesystem::path& file, const std::filesystem::path& path);

// True when the files tell which set each target of the journal's commit holds, so that the
// commit can be finished or undone.
bool FilesTellTheWay(const Journal& journal);

// The targets of the journal's commit that are missing, or that hold other than the new file
// it tells of: removed or changed by another hand once its commit ended.
std::vector<std::filesystem::path> ChangedSince(const Journal& journal);
// True when no new file of the journal's commit lies under its temporary's name: every one took
// its target's name.
bool Ended(const Journal& journal);

// True where `name` ends with `end` and holds more before it.
bool EndsAfter(std::string_view name, std::string_view end);

// Once every new file of the commit the journal at `path` tells of is in place: the journal is
// marked done, then the old files set aside and the removals go, then the journal. When it
// cannot be marked done, it stays with every old file for the next completion.
void RetireJournal(const std::filesystem::path& path, const Journal& journal);

// Finishes the commit the journal at `path` tells of when every new file is there (under its
// temporary's name, or in place: its target holds the content the journal tells of), or else,
// when every old file is there (aside, or still or again in place), marks the journal as being
// undone on the disk, puts every old file back and removes the new ones not in place; then
// removes the journal. A journal being undone is undone first. A journal written before the
// content was told knows a target's content only by the order its commit renamed the files in.
// Where the files cannot tell which set a target holds, or, for a journal that tells no content,
// copies of its targets lie beside the set that it does not name, no file is renamed or removed
// and the journal is kept (FreeKeptJournalName), beside any kept before. Nothing when there is
// none; a journal that cannot be read goes, or is kept when copies lie beside the set. Throws
// FileError (writing) naming a file it could not put in place; the journal stays then, for the
// next try. A journal marked done whose targets were removed or changed since (ChangedSince)
// is kept with every old file: the files in place no longer hold its new set whole.
void CompleteJournal(const std::filesystem::path& path);

}  // namespace textio
