// Spectral accelerations and displacements of every mode found so far, at the ultimate
// (kind 0) and at the damage (kind 1) limit state.
#pragma once

#include "modal/datimodali.h"

#include <cstdint>

namespace Analisi {

// For every mode k of dati.Modi: 100 x the design spectrum at its period, cm/s²,
// into AccSpettraliSLU(k) or AccSpettraliSLD(k). A spectrum without value at a period throws
// PassoRifiutato; another kind throws std::invalid_argument.
void AccelerazioniSpettrali(DatiModali& dati, int16_t tipo);

// For every mode k: the acceleration of the kind divided by ω², cm, into SpostSpettraliSLU(k)
// or SpostSpettraliSLD(k).
void SpostamentiSpettrali(DatiModali& dati, int16_t tipo);

}  // namespace Analisi
