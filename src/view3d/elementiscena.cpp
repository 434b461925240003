// Empty until the nodal result arrows and the beam texts land.
#include "view3d/elementiscena.h"

namespace cadgl {
void DisegnaIJ() {}
void DisegnaReazioni(int16_t) {}
void TestiTravature() {}
}  // namespace cadgl
