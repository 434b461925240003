// Test double of the folders: the program and user data folders a test chooses, typically
// under a temporary folder.
#pragma once

#include "platform/folders.h"

#include <filesystem>
#include <utility>

namespace platform {

class FixedFolders : public Folders {
public:
    FixedFolders() = default;
    FixedFolders(std::filesystem::path programFolder, std::filesystem::path userDataFolder)
        : programFolder(std::move(programFolder)), userDataFolder(std::move(userDataFolder))
    {
    }

    std::filesystem::path ProgramFolder() const override { return programFolder; }
    std::filesystem::path UserDataFolder() const override { return userDataFolder; }

    std::filesystem::path programFolder;
    std::filesystem::path userDataFolder;
};

}  // namespace platform
