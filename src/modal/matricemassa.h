// Storey masses and polar mass moments lumped from the piers' seismic masses, and the
// diagonal mass matrices of the planar and the torsion-coupled model.
#pragma once

#include "modal/datimodali.h"

namespace Analisi {

// Fills MassaPiano (daN·s²/cm) and MassaPolarePiano (daN·s²·cm, about the storey's centre of
// mass) of `dati`: every pier is a point mass at the mid-point of its end
// nodes. A pier without its vertical-load check or a storey without its equivalent static
// result is refused with a message; a storey's mass that is not finite throws
// ValoreNonFinito naming the storey, `dati` unchanged. The result says whether the step completed.
bool MassePiano(DatiModali& dati);

// Fills MAccoppiata and MPiana of `dati` with the storey masses (and polar moments) rounded to whole
// numbers, halves to even, and writes <base>.Massa. A storey whose rounded mass (or, for the
// coupled model, polar moment) is not positive is refused with a message; so is a file that
// cannot be written. The result says whether the step completed.
bool MatriceMassa(DatiModali& dati);

}  // namespace Analisi
