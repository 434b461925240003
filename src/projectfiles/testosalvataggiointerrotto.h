// The text of the box that tells of an interrupted save, or of one whose files were changed once it
// ended: why the files may mix two sets, where
// the next save moves the copies and keeps the files it replaces, and the copies, one a line.
#pragma once

#include "textio/leftovers.h"

#include <filesystem>
#include <string>
#include <vector>

namespace projectfiles {

// Why the opening cannot tell which set the files of the project hold.
enum class CausaInterruzione {
    GiornaleIlleggibile,  // the save's journal is missing or cannot be read
    CopiaMancante,        // a copy its kept journal names is gone, or not where it says
    CopieNonNominate,     // copies of its files lie beside the set that its kept journal does not name
    CopieSparite,         // its journal was kept, and its copies are no longer beside the set nor moved
    FileCambiati,         // no save was interrupted: one ended, and files it wrote were removed or changed since
};

struct Interruzione {
    CausaInterruzione causa = CausaInterruzione::GiornaleIlleggibile;
    std::vector<std::filesystem::path> cambiati;  // of FileCambiati: the files removed or changed
};

// The box's text: the copies of the old files, the new files not in place, and the copies the
// earlier build left, one a line under each title; the next save moves them to `cartella`, and
// first keeps in `sostituiti` the files of the set it replaces. What can be put together from
// them is promised only as far as a kept journal tells: of a missing or unreadable journal, no
// set is promised. `avviso`, when not empty, follows the first paragraph on a line of its own.
std::string TestoSalvataggioInterrotto(const textio::InterruptedCommit& lasciati,
                                       const std::filesystem::path& cartella,
                                       const std::filesystem::path& sostituiti, const std::string& avviso,
                                       const Interruzione& interruzione);

}  // namespace projectfiles
