// The nodal result arrows: for one of the six components of a node (Ux, Uy, Uz as a single
// arrow, Rx, Ry, Rz as a triple arrowhead) the cylinders and cones to draw, their side of the
// node and their colour by the sign, their size by the magnitude.
#pragma once

#include "view3d/colori.h"

#include <cstdint>
#include <vector>

struct Cnodo;
struct Cvista;

namespace cadgl {

// One open cylinder along the local +Z axis from its anchor (radii at the anchor and at the
// far end), turned by `angolo` degrees about `asse` (0: not turned).
struct PezzoFreccia {
    float ancora[3];
    float angolo;
    float asse[3];
    ColoreRGBA colore;
    float raggioBase, raggioCima, altezza;
    bool normaliInterne;
};

// The scale of the arrows: ScForze, replaced in the settings by 0.1 when it is not above 0.
float ScalaFrecce(Cvista& vista);

// The pieces of the arrow of component `componente` (1 to 6) of the node, in drawing order;
// none for another component or a value of 0.
std::vector<PezzoFreccia> PezziFreccia(int16_t componente, const Cnodo& nodo, float scala);

}  // namespace cadgl
