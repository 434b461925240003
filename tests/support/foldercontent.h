// The files of a test folder as bytes by name, to compare the folder before and after a commit
// or a crash in one.
#pragma once

#include "textio/filefaults.h"
#include "textio/files.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <string>

namespace foldercontent {

using Files = std::map<std::string, std::string>;

inline Files InFolder(const std::filesystem::path& folder)
{
    Files content;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        content[entry.path().filename().string()] = textio::ReadFileBytes(entry.path());
    return content;
}

// The files of the set: the content less the temporaries a later write sweeps.
inline Files SetFiles(const std::filesystem::path& folder)
{
    Files set = InFolder(folder);
    std::erase_if(set, [](const auto& file) { return file.first.ends_with(".nuovo"); });
    return set;
}

// The folder holding `files` alone.
inline void Restore(const std::filesystem::path& folder, const Files& files)
{
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        std::filesystem::remove_all(entry.path());
    for (const auto& [name, bytes] : files)
        textio::WriteFileAtomic(folder / name, bytes);
}

// The file operations `action` runs.
inline int32_t OperationsOf(const std::function<void()>& action)
{
    int32_t count = 0;
    textio::WatchFileOperations([&count](textio::FileOperation) { ++count; });
    action();
    textio::WatchFileOperations({});
    return count;
}

// The first of the file operations of `action` before which `reached` holds (1-based); 0 when
// it holds before none.
inline int32_t FirstOperationWhen(const std::function<bool()>& reached, const std::function<void()>& action)
{
    int32_t count = 0, first = 0;
    textio::WatchFileOperations([&](textio::FileOperation) {
        ++count;
        if (first == 0 && reached())
            first = count;
    });
    action();
    textio::WatchFileOperations({});
    return first;
}

}  // namespace foldercontent
