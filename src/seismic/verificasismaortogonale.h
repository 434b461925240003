// The out-of-plane seismic check of every masonry pier, as a one-metre vertical strip of
// wall spanning its storey.
#pragma once

namespace Analisi {

// Writes <base>.SisOrt, one line per pier (storey, panel, pier order). A pier passes when
// its vertical force stays below crushing (|ν| < 1) and |Md| ≤ Mrd. A pier without its
// material or its vertical-load checks, or with a zero length, thickness, strength or height,
// is refused with a message naming storey and panel, and nothing is written; a value that is not
// finite throws ValoreNonFinito naming the pier, and nothing is written either. Returns whether
// the step completed.
bool VerificaSismaOrtogonale();

}  // namespace Analisi
