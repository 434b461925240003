// The tables of the equivalent static seismic analysis and of its out-of-plane check and soil
// pressures, from the open project's files. The wall checks are in results/verificasetti.h.
#pragma once

#include "results/tabella.h"

namespace risultati {

Tabella TabellaForzeDiPiano();            // <base>.FSisSta
Tabella TabellaBaricentri();              // <base>.Bar
Tabella TabellaVerificaSismaOrtogonale(); // <base>.SisOrt
Tabella TabellaTensioneFondazioneSismica();  // <base>.FonSis

}  // namespace risultati
