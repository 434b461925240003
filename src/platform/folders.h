// Where the program finds its files: the program's folder, with the shipped data in `Files/`
// beside the executable, and the user's own data folder for files rewritten at run time.
#pragma once

#include <filesystem>
#include <string_view>

namespace platform {

class Folders {
public:
    virtual ~Folders() = default;
    virtual std::filesystem::path ProgramFolder() const = 0;
    // Not created here: the code that first writes there creates it.
    virtual std::filesystem::path UserDataFolder() const = 0;
};

// The installed services' program folder followed by "Files".
std::filesystem::path FilesFolder();

// The folders of the running program on Linux: the executable's folder (read from
// /proc/self/exe) and $XDG_DATA_HOME/Lapidara or ~/.local/share/Lapidara.
class SystemFolders : public Folders {
public:
    std::filesystem::path ProgramFolder() const override;
    std::filesystem::path UserDataFolder() const override;
};

// The user data folder from the values of XDG_DATA_HOME and HOME (empty when unset). A relative
// XDG_DATA_HOME is ignored, as the XDG rules ask; throws PlatformError when neither serves.
std::filesystem::path UserDataFolderFor(std::string_view xdgDataHome, std::string_view home);

}  // namespace platform
