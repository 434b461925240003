// The values the storey and material windows refuse, met in a project file: the check of a run,
// of the plans and of the maps stops on them, as the window would have.
#pragma once

#include <optional>
#include <string>

namespace Analisi {

// The first value refused, as the message to show; nullopt when every value passes. In this order:
// a coordinate of a panel's end node beyond CoordinataMassima (panels in storey and list order),
// which no later step could compute; a storey's slab thickness, then its ring-beam unit weight,
// storeys from the lowest; the numbers the calculation reads (NumeriDelCalcolo) of the materials
// the panels use, in the order they are first used. The rules are those of the windows
// (model/nodi.h, model/regolequota.h, model/regolemateriale.h).
std::optional<std::string> ControllaValori();

}  // namespace Analisi
