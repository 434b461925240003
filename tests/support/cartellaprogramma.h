// The program folder of a test or test tool: <radice>/programma holding a copy of the shipped
// Files/, and <radice>/utente as the user's data folder, both given to the scripted platform.
#pragma once

#include "platform/scriptedplatform.h"

#include <filesystem>

inline void PreparaCartellaProgramma(platform::ScriptedPlatform& piattaforma, const std::filesystem::path& radice)
{
    namespace fs = std::filesystem;
    const fs::path programma = radice / "programma";
    fs::create_directories(programma);
    fs::copy(fs::path(LAPIDARA_SOURCE_DIR) / "Files", programma / "Files", fs::copy_options::recursive);
    piattaforma.folders.programFolder = programma;
    piattaforma.folders.userDataFolder = radice / "utente";
}
