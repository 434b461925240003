// Panels drawn with the mouse: the step the press runs in the single-panel tool (201) and the
// consecutive-panel tool (202) once the pick has recorded its nodes.
#pragma once

#include <cstdint>

namespace cad {

// Single panel: the right button ends the tool (and forgets the saved mode, so that the release
// does not arm it again); at phase 2 a panel between the two picked nodes, unless it would be a
// second wall where a panel of the active storey stands (cad::RifiutoNuovoPannello: "Pannello
// coincidente!", or the panel it would overlap), then the picks start again.
void PassoPannelloSingolo(int16_t button);

// Consecutive panels: the right button ends the tool as above; otherwise the next panel of the
// chain from the end of the last one.
void PassoPannelliConsecutivi(int16_t button);

}  // namespace cad
