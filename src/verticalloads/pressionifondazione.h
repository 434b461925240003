// The static soil pressures under the piers of the first storey, each on its foundation
// strip (as long as the pier, as wide as the panel's Magrone, 30 cm deep).
#pragma once

namespace Analisi {

// Factored weight in daN of a concrete foundation strip B cm wide and L cm long: 30 cm deep,
// 25 kN/m³, times 1.4. The static and the seismic soil pressures both add it.
double PesoStriscia(double B, double L);

// Writes <base>.FonSta, one line per pier of storey 1 in panel and pier order: storey 1,
// its Quota, panel position, pier position, ini, fin, strip width B, governing foot
// condition, soil pressure sigma = (Wf - Nd) / (L B) in daN/cm², positive in compression,
// Wf the strip's factored weight. A strip of width (or pier of length) not above 0 is
// shown in a critical box naming storey, panel and pier, and nothing is written; a file
// that cannot be written is shown too; both return false.
bool PressioniFondazioneStatica();

}  // namespace Analisi
