// Journals kept when their commit can be neither finished nor undone, or when they cannot be read
// with copies beside the set. A kept journal bears no journal's name, so that no commit takes it
// for its own or replaces it and no sweep removes a copy while it lies there; it tells every
// opening that the files beside the set may mix two sets, until a save has moved the copies away.
#pragma once

#include <filesystem>
#include <optional>
#include <vector>

namespace textio {

// The name under which the journal at `path` is kept first: "casa.giornale.sospeso".
std::filesystem::path KeptJournalName(const std::filesystem::path& path);
// The name a journal of `path` kept now takes: the first, or while a journal kept before bears
// it, the first of "casa.giornale.sospeso-2", "-3"... that nothing bears, so that none is replaced.
std::filesystem::path FreeKeptJournalName(const std::filesystem::path& path);
// The journals of `path` kept so, under the first name or a numbered one, first to last.
std::vector<std::filesystem::path> KeptJournals(const std::filesystem::path& path);
// Removes them, last first; one that stays is no failure.
void RemoveKeptJournals(const std::filesystem::path& path);

// Keeps the names of `copies`, the copies an opening listed beside the set of the journal at
// `path` with no journal that names them, under the name a journal of `path` kept now takes:
// every opening then tells of them until a save moves them, as of a journal kept that cannot be
// read, and counts them as moved only where a folder of copies holds one of them. False when the
// folder cannot be written.
bool KeepListedCopies(const std::filesystem::path& path, const std::vector<std::filesystem::path>& copies);
// The copies the file kept at `kept` lists, in the folder of `kept`; nullopt when it is no whole
// list of copies.
std::optional<std::vector<std::filesystem::path>> ListedCopies(const std::filesystem::path& kept);

// Why a journal stays kept, as the files beside it tell now.
enum class KeptBecause {
    Unreadable,           // it cannot be read: it was kept damaged, or it is a list of copies
    FilesCannotTell,      // a copy it names is gone, and which set a target holds cannot be told
    CopiesItDoesNotName,  // copies of its targets lie beside the set that it does not name
    ChangedSince,         // its commit ended, and a target was removed or changed since
};
// Of the journal kept at `kept`, read as the journal at `path`.
KeptBecause WhyKept(const std::filesystem::path& kept, const std::filesystem::path& path);

}  // namespace textio
