// What one file of the set needs of another: the records a file read refers to (panels to
// nodes, storeys and materials, applied loads to base loads, base loads to load sets), and the
// files the program never writes empty. A file that lacks them is named in the reading report.
#pragma once

#include "projectfiles/fileprogetto.h"

#include <cstdint>
#include <filesystem>

namespace projectfiles {

// Names `file` in the report as missing or as empty; false, naming nothing, when it holds bytes.
bool SegnalaVuotoOMancante(const std::filesystem::path& file);

// `file`, of the set of `progetto`, lacks `quanti` records that `da` refers to: named as missing
// or empty when it is so, else as lacking them; an empty one whose copies a save kept
// (CopieConservate) is whole, and the project lacks them.
void SegnalaRichiamati(const FileProgetto& progetto, const std::filesystem::path& file, int32_t quanti,
                       const std::filesystem::path& da);

// Once the whole set is read: the main data files (.sis, .att) missing or empty, and every
// file that lacks records the model read refers to, named in the report.
void ControllaRiferimenti(const FileProgetto& file);

}  // namespace projectfiles
