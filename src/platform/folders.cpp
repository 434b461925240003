/*
 * Locates the program's folder, from the running executable, and the user's data folder, from the
 * environment. UserDataFolderFor takes the environment values as arguments, so its choice depends
 * on nothing else. Both throw PlatformError when no folder can be determined.
 */
#include "platform/folders.h"

#include "platform/platformerror.h"
#include "platform/services.h"

#include <cstdlib>
#include <system_error>

namespace platform {

namespace {

constexpr const char* DataFolderName = "Lapidara";

std::string_view Environment(const char* name)
{
    // getenv returns null for an unset variable, which must not reach string_view. The view refers
    // to the environment's own storage, so use it at once.
    const char* value = std::getenv(name);
    return value ? std::string_view(value) : std::string_view();
}

}  // namespace

std::filesystem::path FilesFolder() { return FoldersService().ProgramFolder() / "Files"; }

std::filesystem::path SystemFolders::ProgramFolder() const
{
    std::error_code error;
    // On Linux this link names the running executable, whatever the working directory.
    const std::filesystem::path executable = std::filesystem::read_symlink("/proc/self/exe", error);
    if (error)
        throw PlatformError("Impossibile determinare la cartella del programma: " + error.message());
    return executable.parent_path();
}

std::filesystem::path SystemFolders::UserDataFolder() const
{
    return UserDataFolderFor(Environment("XDG_DATA_HOME"), Environment("HOME"));
}

std::filesystem::path UserDataFolderFor(std::string_view xdgDataHome, std::string_view home)
{
    const std::filesystem::path xdg(xdgDataHome);
    // An empty or relative value is not absolute and falls through to `home`, where /home/u gives
    // /home/u/.local/share/Lapidara.
    if (xdg.is_absolute())
        return xdg / DataFolderName;
    const std::filesystem::path homeFolder(home);
    if (homeFolder.is_absolute())
        return homeFolder / ".local" / "share" / DataFolderName;
    throw PlatformError("Impossibile determinare la cartella dei dati dell'utente");
}

}  // namespace platform
