// Journals kept when their commit can be neither finished nor undone, or when they cannot be read
// with copies beside the set. A kept journal bears no journal's name, so that no commit takes it
// for its own or replaces it and no sweep removes a copy while it lies there; it tells every
// opening that the files beside the set may mix two sets, until a save has moved the copies away.
#pragma once

#include <filesystem>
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

// Why a journal stays kept, as the files beside it tell now.
enum class KeptBecause {
    Unreadable,           // it cannot be read: it was kept damaged
    FilesCannotTell,      // a copy it names is gone, and which set a target holds cannot be told
    CopiesItDoesNotName,  // copies of its targets lie beside the set that it does not name
};
// Of the journal kept at `kept`, read as the journal at `path`.
KeptBecause WhyKept(const std::filesystem::path& kept, const std::filesystem::path& path);

}  // namespace textio
