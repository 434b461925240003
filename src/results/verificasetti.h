// The ultimate-limit-state checks of the seismic walls, linear static and modal envelope:
// the cells of a design value whose magnitude exceeds its resistance, and of that resistance,
// painted red, so that every row that fails shows where.
#pragma once

#include "results/tabella.h"

namespace risultati {

Tabella TabellaVerificaSismaStatico();  // <base>.VSisSLU
Tabella TabellaVerificaSismaModale();   // <base>.RisulMod

}  // namespace risultati
