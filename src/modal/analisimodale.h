// Modal analysis of one direction: the modes of the storey model, their parameters in
// globals::RisultatiModali, the mode shapes, the spectral values and the modal storey
// displacements at the ultimate and damage limit states.
#pragma once

#include "modal/tabella.h"

#include <cstdint>

namespace Analisi {

// Direction 0 (X) sizes the working data for the building and needs globals::RisultatiModali
// empty; direction 1 (Y) needs the analysis of X of the same run and appends its modes after
// those of X. The planar model runs unless globals::ModelloAccoppiato selects the coupled one.
// An eigen-solution that fails, a missing analysis of X or a file that cannot be written is
// refused with a message. The result says whether the step completed.
bool AnalisiModaleDirezione(int16_t direzione);

// The planar model of d = n storey translations. `modi` (2n asked for) becomes the number of
// modes computed; the outputs are the working arrays of the direction. Writes <base>.AutoVetX
// or .AutoVetY and <base>.ParModalix or .ParModaliy. Failures throw PassoRifiutato or
// textio::FileError.
void AnalisiModalePiana(const TabellaD& K, const TabellaD& M, int16_t d, int16_t& modi,
                        int16_t direzione, TabellaS& autovalori, TabellaS& autovettori,
                        TabellaD& periodi, TabellaS& fattori);

// The torsion-coupled model of 2n degrees of freedom: translations 1..n, rotations n+1..2n,
// the rotations not excited by the ground motion. Otherwise as AnalisiModalePiana.
void AnalisiModaleAccoppiata(const TabellaD& K, const TabellaD& M, int16_t n, int16_t& modi,
                             int16_t direzione, TabellaS& autovalori, TabellaS& autovettori,
                             TabellaD& periodi, TabellaS& fattori);

}  // namespace Analisi
