// Copies of whole files: the copy takes the target's name only once it is complete, so a
// failure leaves the target as it was.
#pragma once

#include <filesystem>

namespace textio {

// Replaces `target` with the bytes of `source`, or creates it. Throws FileError: reading when
// `source` cannot be read, writing (naming `target`) when the copy cannot be put in place.
void ReplaceWithCopy(const std::filesystem::path& source, const std::filesystem::path& target);

// Copies `source` to `target` unless `target` already exists. False when nothing was copied
// (target present, source missing, folder not writable); never throws.
bool CopyFileIfAbsent(const std::filesystem::path& source, const std::filesystem::path& target) noexcept;

}  // namespace textio
