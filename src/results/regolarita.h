// The regularity parameters: storeys, regularity in height, the plan extents of the nodes and
// the plan-regularity verdict from their ratio. Reads the model only.
#pragma once

#include "results/tabella.h"

namespace risultati {

Tabella TabellaRegolarita();

}  // namespace risultati
