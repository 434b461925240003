// The journal a commit of several files writes beside them before it renames any: which target
// takes which temporary, under which name its old file waits meanwhile, and which files go once
// all are in place. Whoever finds a journal finishes or undoes that commit.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace textio {

// A journal's name: the name it guards followed by this.
inline constexpr std::string_view JournalSuffix = ".giornale";

struct Journal {
    struct Entry {
        std::filesystem::path target;
        std::filesystem::path temporary;
        std::filesystem::path aside;  // empty: the target had no old file
    };
    std::vector<Entry> entries;
    std::vector<std::filesystem::path> removals;
};

// The journal's bytes: each name relative to `folder`, where every file of the journal lies.
std::string JournalBytes(const Journal& journal, const std::filesystem::path& folder);
// The journal at `path`, its names in its folder; nullopt when it is missing or not whole.
std::optional<Journal> ReadJournal(const std::filesystem::path& path);

// True for the name of a journal, or of one whose commit is being undone.
bool IsJournalName(std::string_view name);

// Finishes the commit the journal at `path` tells of when every new file is there (under its
// temporary's name or its target's), or else puts every old file back; then removes the
// journal. Nothing when there is none. Throws FileError (writing) naming a file it could not
// put in place; the journal stays then, for the next try.
void CompleteJournal(const std::filesystem::path& path);

}  // namespace textio
