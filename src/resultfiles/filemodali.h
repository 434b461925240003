// The per-mode result files of the modal analysis, whose names end in the mode number after
// the suffix (resultfiles/suffissi.h).
#pragma once

#include "resultfiles/suffissi.h"

#include <cstdint>
#include <filesystem>
#include <string_view>

namespace Analisi {

// The file of mode k: the base name, the suffix and k in decimal digits.
std::filesystem::path FileModo(std::string_view suffisso, int32_t k);

// Deletes every per-mode file of the suffix (whatever its mode number) beside the project.
// A file that cannot be deleted throws textio::FileError.
void EliminaFileModi(std::string_view suffisso);

}  // namespace Analisi
