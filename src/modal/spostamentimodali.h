// Modal storey displacements combined over the modes: the ultimate-limit-state result files,
// and the damage-limit-state displacements that the drift check reads.
#pragma once

#include "modal/datimodali.h"
#include "seismic/verificasld.h"

#include <vector>

namespace Analisi {

// Writes, from SpostModPianSLUX and SpostModPianSLUY of `dati`, <base>.SpostModPianSLU<k> for every mode
// k of a direction (every older per-mode file deleted first): storey, level, Ux, Uy, TetaxPos,
// TetaxNeg, TetayPos, TetayNeg; <base>.SpostModPianSLU combined over the modes: storey, level,
// Ux, Uy, Tetax, 0, Tetay, 0; and the deformed shape <base>.DefModSLU: storey, level and the
// storey's combined Ux and Uy. A combination switch other than 0, a missing modal analysis or
// a file that cannot be written is refused with a message; a storey's combined value that is not
// finite throws ValoreNonFinito naming the storey. The result says whether the step completed.
bool SpostamentiModaliPiano(const DatiModali& dati);

// The damage-limit-state interstorey drifts of every storey (storey i at index i - 1), cm: the
// displacements of SpostModPianSLDX and SpostModPianSLDY of `dati` combined over the modes of each
// direction, less those of the storey below (the first storey keeps its own). What the modal
// drift check writes with ScriviVerificaSLD. A combination switch other than 0 or a missing
// modal analysis throws PassoRifiutato.
std::vector<SpostamentoInterpiano> SpostamentiInterpianoModaliSLD(const DatiModali& dati);

}  // namespace Analisi
