// GL drawing of one wall, as a solid with its opening or as its mid-plane. The context of the
// view is current and the modelview matrix holds the camera. Both leave face culling on.
#pragma once

#include "view3d/geometriamuro.h"

namespace GestioneMuri {

void DisegnaMuroSolido(const TelaioMuro& muro, int32_t colore, uint8_t alpha);
void DisegnaMuroPiano(const TelaioMuro& muro, int32_t colore, uint8_t alpha);

}  // namespace GestioneMuri
