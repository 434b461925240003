// The drawing routines the frame calls for the model: walls, nodes, panel ends, reactions,
// the selection box and the number labels. The panel ends, the reactions and the beam labels
// draw nothing yet.
#pragma once

#include <cstdint>

namespace GestioneMuri {
void DisegnaPannelli();
void DisegnaPannelliRisultati();
}  // namespace GestioneMuri

namespace cadgl {
void DisegnaNodi();
void DisegnaNodiDeformata();
void DisegnaIJ();
void DisegnaReazioni(int16_t componente);
// Selects the nodes inside the box of the two corners (cm) and draws the box.
void SelezionaNodiNelBox(float x1, float y1, float z1, float x2, float y2, float z2);
void DisegnaNumeriNodi();
void DisegnaNumeriPannelli();
void TestiTravature();
}  // namespace cadgl
