// File helpers of the 3-D view module.
#pragma once

#include <filesystem>

namespace cadgl {

// True when the file cannot be opened for reading: missing, unreadable, a folder or an
// empty path. False for a readable file, even an empty one. Never throws.
bool FileMancante(const std::filesystem::path& path) noexcept;

}  // namespace cadgl
