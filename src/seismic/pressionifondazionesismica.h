// Soil pressures under the seismic walls of the first storey, at the loaded edge of each
// wall's foundation strip.
#pragma once

#include <cstdint>

namespace Analisi {

// Pressure in daN/cm² under a strip of length L and width B (cm) carrying the axial force
// N (daN) and the moment M (daN·cm), the strip's factored weight added. d is |e| or, with
// `eccentricitaConSegno`, e itself. 0 stands for a failed foundation: a net uplift
// (N + weight ≤ 0), no strip, a resultant at or beyond the edge, or 15 daN/cm² or more.
float PressioneTerreno(float N, float M, int16_t L, int16_t B, bool eccentricitaConSegno);

// Writes <base>.FonSis. Csisma::Verifica 1 takes the walls of storey 1 and the moments of
// their checks, 2 the storey-1 records of the modal envelope <base>.RisulMod; any other kind
// writes an empty file. Returns whether the step completed.
bool PressioniFondazioneSismica();

}  // namespace Analisi
