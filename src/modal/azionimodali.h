// Modal actions on the seismic walls and their checks, direction by direction.
#pragma once

#include "modal/datimodali.h"

namespace Analisi {

// For every wall line and every mode of direction X in `dati`: the line's displacements and forces and
// each wall's share, shear and moment, written to <base>.ForzSetModx<k> (every older per-mode
// file of the direction deleted first); then, combined over the modes, the wall checks in
// <base>.RisulModx. A combination switch other than 0, a missing modal analysis or a file that
// cannot be written is refused with a message; a combined value that is not finite throws
// ValoreNonFinito (VerificaLinea). The result says whether the step completed.
bool AzioniModaliSettiX(const DatiModali& dati);
// The same for direction Y: the Y modes, <base>.ForzSetMody<k> and <base>.RisulMody.
bool AzioniModaliSettiY(const DatiModali& dati);

}  // namespace Analisi
