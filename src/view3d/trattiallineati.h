// Outline segments along a coordinate axis that continue one another in the same colour,
// joined into one: fewer lines for the rasterizer, the same pixels on the screen.
#pragma once

#include "view3d/retemuri.h"

#include <vector>

namespace GestioneMuri {

// Segments as vertex pairs. Two segments are joined when both run along the same axis on the
// same line, one ends exactly where the other starts, and their colours and alphas are equal;
// overlapping or slanting segments stay as they are. Each joined line takes the place of the
// first of its pieces in the list.
std::vector<VerticeLinea> UnisciAllineati(const std::vector<VerticeLinea>& segmenti);

}  // namespace GestioneMuri
