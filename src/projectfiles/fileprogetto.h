// The files of one project: the main file under the path as given, and its companions
// under the base name, the path less its last four characters.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace textio {
class FileSet;
}  // namespace textio

namespace projectfiles {

struct FileProgetto {
    std::filesystem::path principale;
    std::string base;

    // nullopt when the path has no base name: four characters or fewer.
    static std::optional<FileProgetto> Da(const std::string& percorso);

    std::filesystem::path Compagno(std::string_view suffisso) const;
    // The journal of the project's commits.
    std::filesystem::path Giornale() const;
    // Every file a save of the project writes or may remove, in the order it writes them: the
    // main file first (textio::RenamesBegun).
    std::vector<std::filesystem::path> FileDelSalvataggio() const;
};

// What the disk holds under a file's name.
enum class StatoFile { Mancante, Vuoto, ConDati };
StatoFile Stato(const std::filesystem::path& file);

// The file of a pair (the current one and the older one of an earlier layout: .cc2008 and
// .cc1, .muc2008 and .muc) that a reading takes: the older one only when it is there and the
// current one is not, or when the current one is empty and the older one holds data.
std::filesystem::path FileDellaCoppia(const std::filesystem::path& corrente, const std::filesystem::path& precedente);

// The older file of a pair (.cc1, .muc) beside the current one just written: once the save
// is complete it is deleted when the current file holds data (a failure to delete is
// harmless, as it is then never read), else it is written empty with the set.
void ChiudiPrecedente(bool correnteConDati, const std::filesystem::path& precedente, textio::FileSet& insieme);

}  // namespace projectfiles
