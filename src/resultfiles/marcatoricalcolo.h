// The two markers of a calculation, beside the project: <base>.cal, an empty file whose
// presence says the results are valid, and <base>.Tipocal, one line of three integers saying
// which analyses were done (static, ultimate limit state, damage limit state; 1 done, 0 not).
#pragma once

#include "resultfiles/suffissi.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace Analisi {

struct AnalisiEseguite {
    int16_t Statica = 0;
    int16_t SLU = 0;
    int16_t SLD = 0;
    bool operator==(const AnalisiEseguite&) const = default;
};

// Rewrites <base>.Tipocal whole ("1,1,0" and the line end), then writes <base>.cal empty, so a
// failure never leaves a valid marker over a kind line that was not written. Throws
// textio::FileError.
void ScriviMarcatori(const AnalisiEseguite& eseguite);

// Deletes <base>.cal when present; throws textio::FileError when it stays.
void RimuoviCalcoloValido();

// True when <base>.cal of the open project can be read; false while the project has no path.
bool CalcoloValido();

// The three integers of <base>.Tipocal of the project at `percorsoProgetto`. A path without a
// base name, or a file that is missing or cannot be read as three 16-bit integers, reads as no
// analysis done.
AnalisiEseguite LeggiAnalisiEseguite(const std::string& percorsoProgetto);

}  // namespace Analisi
