// Modal analysis of one direction: the modes of the storey model, their parameters in the
// modes of the working data, the mode shapes, the spectral values and the modal storey
// displacements at the ultimate and damage limit states.
#pragma once

#include "modal/datimodali.h"
#include "modal/tabella.h"

#include <cstdint>

namespace Analisi {

// Direction X: sizes the working data of `dati` for the building, needs dati.Modi empty and
// appends the modes of X. Direction Y continues X of the same run on the same `dati`: its
// modes follow those of X, and without them it is refused. The planar model runs unless
// globals::ModelloAccoppiato selects the coupled one. An eigen-solution that fails or a file
// that cannot be written is refused with a message. The result says whether the step
// completed.
bool AnalisiModaleX(DatiModali& dati);
bool AnalisiModaleY(DatiModali& dati);

// The planar model of d = n storey translations, for direction 0 (X) or 1 (Y). `modi` (2n asked
// for) becomes the number of modes computed; fills the working arrays of the direction in
// `dati` and appends its modes. Writes <base>.AutoVetX or .AutoVetY and <base>.ParModalix or
// .ParModaliy. Failures throw PassoRifiutato or textio::FileError.
void AnalisiModalePiana(DatiModali& dati, const TabellaD& K, const TabellaD& M, int16_t d,
                        int16_t& modi, int16_t direzione);

// The torsion-coupled model of 2n degrees of freedom: translations 1..n, rotations n+1..2n,
// the rotations not excited by the ground motion. Otherwise as AnalisiModalePiana.
void AnalisiModaleAccoppiata(DatiModali& dati, const TabellaD& K, const TabellaD& M, int16_t n,
                             int16_t& modi, int16_t direzione);

}  // namespace Analisi
