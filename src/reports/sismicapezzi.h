// The seismic report of the equivalent static analysis as eight documents, one a table, each
// filled from its template piece in FileStampaSisSta. No command runs it.
#pragma once

#include <filesystem>
#include <vector>

namespace reports {

// The pieces' folder: Files/FileStampaSisSta beside the program.
std::filesystem::path CartellaPezziSismici();

// Fills the eight pieces for a project analysed by the linear static method (nothing for any
// other kind) and returns the documents written, in order. Each goes beside its piece, or into
// FileStampaSisSta of the user's data folder once the program's folder refuses a write. A piece
// that cannot be read ends the report with the report error box; a result file that cannot be
// read leaves its table without rows.
std::vector<std::filesystem::path> StampaAnalisiSismica();

}  // namespace reports
