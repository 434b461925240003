// A panel with an opening in its storey plan: each pier as a closed outline, the opening
// between them, and the dimensions of the opening and of the two piers.
#pragma once

#include "plans/entitadxf.h"
#include "plans/pannellopianta.h"
#include "plans/tracciamuro.h"

#include <vector>

namespace plans {

// Pier 1, the opening with its dimension, the dimension of pier 1; pier 2 and its
// dimension. A pier takes the offset of end I at its start and that of end J at its end.
void DisegnaPannelloForato(std::vector<EntitaDxf>& entita, const PannelloPianta& pannello,
                           const DirezioneMuro& direzione);

}  // namespace plans
