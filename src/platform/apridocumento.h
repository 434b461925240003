// A file the program wrote handed to the desktop, and what the user is told when the desktop
// cannot open it.
#pragma once

#include <filesystem>
#include <string>

namespace platform {

// The text of the box that says the desktop could not open `file`, with its whole path.
std::string TestoNonAperto(const std::filesystem::path& file);

// Hands `file` to the desktop; when the desktop cannot open it, now or later, a box says so.
void ApriDocumento(const std::filesystem::path& file);

}  // namespace platform
