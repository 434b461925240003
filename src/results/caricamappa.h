// What a colour-map window does when it opens: the piers, their loads and checks rebuilt (and
// the seismic walls after a seismic run), the map of its kind computed, the panels painted and
// the view put in results mode. Results mode is on only while a map's colours are in the panels.
#pragma once

#include "results/mappacolori.h"

#include <optional>
#include <string>

namespace risultati {

// The map of kind `tipoRes` on the model as it stands; none for an unknown kind or when a
// file could not be read (after its box).
std::optional<MappaColori> CalcolaMappa(const std::string& tipoRes);

// The whole load sequence. None, with results mode off and the panels untouched, when a
// rebuild step stops or the map cannot be drawn.
std::optional<MappaColori> CaricaMappa(const std::string& tipoRes);

}  // namespace risultati
