#include "textio/keptcopies.h"

#include "textio/files.h"

#include <algorithm>
#include <string>
#include <system_error>

namespace textio {

namespace fs = std::filesystem;

fs::path FolderForCopies(const std::vector<fs::path>& copies, const fs::path& first)
{
    for (int n = 1;; ++n) {
        fs::path folder = first;
        if (n > 1) {
            std::string number = "-";
            number += std::to_string(n);
            folder += number;
        }
        std::error_code ec;
        const bool free = !PathExists(folder) || fs::is_directory(folder, ec);
        if (free && std::none_of(copies.begin(), copies.end(),
                                 [&folder](const fs::path& copy) { return PathExists(folder / copy.filename()); }))
            return folder;
    }
}

void MoveCopies(const std::vector<fs::path>& copies, const fs::path& folder)
{
    if (copies.empty())
        return;
    std::error_code ec;
    fs::create_directories(folder, ec);
    for (const fs::path& copy : copies)
        TryRenameFile(copy, folder / copy.filename());
}

}  // namespace textio
