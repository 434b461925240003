// The files of one project: the main file under the path as given, and its companions
// under the base name, the path less its last four characters.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace projectfiles {

struct FileProgetto {
    std::filesystem::path principale;
    std::string base;

    // nullopt when the path has no base name: four characters or fewer.
    static std::optional<FileProgetto> Da(const std::string& percorso);

    std::filesystem::path Compagno(std::string_view suffisso) const;
};

// True when the file is missing or 0 bytes long.
bool FileVuotoOMancante(const std::filesystem::path& file);

// The older file of a pair (.cc1, .muc) keeps its data until the current file is written,
// so a save that fails half way loses nothing. Before: it is proved writable by rewriting
// it as it stands (created empty when missing); false, after the box, when it cannot be.
bool ProvaPrecedente(const std::filesystem::path& precedente);
// After: deleted once the current file holds data, else emptied; false, after the box, when
// it cannot be emptied.
bool ChiudiPrecedente(const std::filesystem::path& corrente, const std::filesystem::path& precedente);

}  // namespace projectfiles
