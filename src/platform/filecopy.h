// Copying a file without ever overwriting one.
#pragma once

#include <filesystem>

namespace platform {

// Copies `source` to `target` unless `target` already exists. False when nothing was copied
// (target present, source missing, folder not writable); never throws.
bool CopyFileIfAbsent(const std::filesystem::path& source, const std::filesystem::path& target);

}  // namespace platform
