// The entities of one storey plan: every panel of the storey in list order, the node
// numbers, the title.
#pragma once

#include "plans/entitadxf.h"

#include <cstdint>
#include <vector>

class CQuote;

namespace plans {

inline constexpr float AltezzaNumeroNodo = 30;
inline constexpr float AltezzaTitolo = 60;

// Reads the building the globals name, its piers already derived. `quote` gives the panels
// of storey `quota` and their positions; a panel missing from the global storey of that
// position is left out. A storey that does not exist gives the title alone.
std::vector<EntitaDxf> EntitaPianta(int32_t quota, const CQuote& quote);

}  // namespace plans
