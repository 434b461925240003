/*
 * Sets copies of files aside in folders numbered from a first name, and looks for them there
 * later. Choosing a folder and searching the folders walk the same names upward from 1. A search
 * ends at the first number that nothing bears, so a folder beyond a gap is not seen. No state is
 * held between calls: the disk tells it, and a folder chosen is neither made nor reserved until
 * KeepFiles or MoveCopies gets it.
 */
#include "textio/keptcopies.h"

#include "textio/diskflush.h"
#include "textio/filecopy.h"
#include "textio/files.h"
#include "textio/leftovers.h"

#include <algorithm>
#include <functional>
#include <string>
#include <system_error>

namespace textio {

namespace fs = std::filesystem;

namespace {

// `first`, or "<first>-<n>" from the second on.
fs::path Numbered(const fs::path& first, int n)
{
    fs::path folder = first;
    if (n > 1) {
        std::string number = "-";
        number += std::to_string(n);
        folder += number;
    }
    return folder;
}

// True when `holds` holds for a folder FolderForCopies may choose from `first` on.
bool AnyFolderOfCopies(const fs::path& first, const std::function<bool(const fs::path&)>& holds)
{
    // A plain file under one of the names is stepped over and does not end the search, as
    // FolderForCopies steps over it too.
    for (int n = 1;; ++n) {
        const fs::path folder = Numbered(first, n);
        if (!PathExists(folder))
            return false;
        std::error_code ec;
        if (fs::is_directory(folder, ec) && holds(folder))
            return true;
    }
}

}  // namespace

fs::path FolderForCopies(const std::vector<fs::path>& copies, const fs::path& first)
{
    for (int n = 1;; ++n) {
        fs::path folder = Numbered(first, n);
        std::error_code ec;
        // For a copy "a.~1", when the first folder already holds "a.~1" and "-2" is a plain file,
        // "-3" is chosen.
        const bool free = !PathExists(folder) || fs::is_directory(folder, ec);
        if (free && std::none_of(copies.begin(), copies.end(),
                                 [&folder](const fs::path& copy) { return PathExists(folder / copy.filename()); }))
            return folder;
    }
}

fs::path NewFolder(const fs::path& first)
{
    for (int n = 1;; ++n)
        if (fs::path folder = Numbered(first, n); !PathExists(folder))
            return folder;
}

void KeepFiles(const std::vector<fs::path>& files, const fs::path& folder)
{
    std::error_code ec;
    fs::create_directories(folder, ec);  // a folder that cannot be made fails the first copy
    for (const fs::path& file : files)
        if (PathExists(file))
            ReplaceWithCopy(file, folder / file.filename());
    if (!FlushFolder(folder) || !FlushFolder(folder.parent_path()))
        throw WriteError(folder);
}

bool MoveCopies(const std::vector<fs::path>& copies, const fs::path& folder)
{
    // Without this an empty folder would be made for nothing.
    if (copies.empty())
        return true;
    std::error_code ec;
    fs::create_directories(folder, ec);
    // A folder that could not be made shows here as a failed rename. all_of stops at the first
    // failure, so what was moved is always the front of the list.
    return std::all_of(copies.begin(), copies.end(),
                       [&folder](const fs::path& copy) { return TryRenameFile(copy, folder / copy.filename()); });
}

bool CopiesKept(const fs::path& target, const fs::path& first)
{
    const std::string name = target.filename().string();
    return AnyFolderOfCopies(first, [&name](const fs::path& folder) {
        const std::vector<Leftover> copies = UnjournaledLeftovers(folder);
        return std::any_of(copies.begin(), copies.end(), [&name](const Leftover& copy) { return copy.target == name; });
    });
}

bool AnyMovedThere(const std::vector<fs::path>& copies, const fs::path& first)
{
    return AnyFolderOfCopies(first, [&copies](const fs::path& folder) {
        return std::any_of(copies.begin(), copies.end(),
                           [&folder](const fs::path& copy) { return PathExists(folder / copy.filename()); });
    });
}

}  // namespace textio
