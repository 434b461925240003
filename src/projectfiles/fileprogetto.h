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

// Once the current file of a pair holds data, the older one it replaces goes; a failure to
// delete leaves the older one empty, as the writer left it, and so without data.
void TogliPrecedente(const std::filesystem::path& corrente, const std::filesystem::path& precedente);

}  // namespace projectfiles
