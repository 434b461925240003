// Opening a file of the set for reading and taking its records one a line.
#pragma once

#include "projectfiles/esito.h"
#include "projectfiles/rapportolettura.h"
#include "projectfiles/righe.h"

#include <filesystem>
#include <optional>

namespace projectfiles {

// The file's lines; nullopt, after the box with the message and the path, when the file
// cannot be read.
std::optional<Righe> ApriFile(const std::filesystem::path& file, const char* messaggio = MessaggioLettura);

// Calls `record` with a reader over each remaining line. A record damaged or cut short by
// the end of the file, or refused by its list (textio::RecordError), is left out and
// counted in the reading report, and the next line follows.
template <class Record>
void PerOgniRecord(Righe& righe, Record&& record)
{
    while (!righe.Finite()) {
        textio::RecordReader r = righe.Prossima();
        try {
            record(r);
        } catch (const textio::RecordError&) {
            RecordScartati(righe.File());
        }
    }
}

// Counts the lines left after a reading that had to stop as records left out.
void ScartaResto(Righe& righe);

}  // namespace projectfiles
