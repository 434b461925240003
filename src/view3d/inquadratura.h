// Framing the model in the view: the box of all nodes, the camera that centres it, and the
// standard view.
#pragma once

#include <optional>

class Cnodi;

namespace cad {

// The axis-aligned box of the nodes themselves (cm); nullopt without nodes.
struct Ingombro {
    float min[3] = {0, 0, 0};
    float max[3] = {0, 0, 0};
};
std::optional<Ingombro> IngombroNodi(const Cnodi& nodi);

// The largest extent of the box: dY wins over dX when not smaller, dZ over the winner when
// not smaller.
float EstensioneMassima(const Ingombro& box);

// Brings the centre of the nodes' box, turned by the view's rotations, to the view's origin,
// and sets the half-height to the largest extent divided by `fattore`; the rotations stay. Without nodes the camera stays;
// a half-height that would not be positive (one node, a flat extent of 0, a factor not above
// 0) keeps the old one.
void CentraVista(float fattore);

// Rotations -70, 0, -40, the model framed with factor 1, every node and panel shown again.
void VistaStandard();

}  // namespace cad
