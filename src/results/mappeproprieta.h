// The maps of a property of the model: thickness, material, slenderness of the first pier.
#pragma once

#include "results/mappacolori.h"

#include <optional>
#include <string>

namespace risultati {

// Distinct thicknesses in ascending order, "30  cm"; caption " Vedi Spessori" (with a single
// thickness "Vedi Spessori").
MappaColori MappaSpessore();

// One row per project material in list order, used or not; a panel matches the description
// exactly. Caption "Vedi Materiali".
MappaColori MappaMateriale();

// Sets every pier's slenderness from <base>.ParMasc, then one row per distinct slenderness of
// the panels' first piers, in order of first occurrence. None, after the box, when the file
// does not cover every pier.
std::optional<MappaColori> MappaSnellezza();

// "###.0#": no leading zero, one or two decimals (12 "12.0", 0.5 ".5", 1/3 ".33").
std::string TestoSnellezza(double valore);

}  // namespace risultati
