// The node sphere, tessellated once as GLU does it (slices around Z, stacks from +Z down to
// -Z, smooth normals pointing out) and given as a list of triangles, so that every node is
// drawn from the same array.
#pragma once

#include "view3d/colori.h"
#include "view3d/geometriamuro.h"

#include <vector>

namespace cadgl {

struct VerticeSfera {
    float x, y, z;
    float nx, ny, nz;
};

// Three vertices a triangle, centred at the origin. The caps are fans around the poles, the
// stacks between them quad strips split in two triangles each.
std::vector<VerticeSfera> TriangoliSfera(float raggio, int fette, int strati);

// One sphere of the node pass: where it stands and its colour.
struct SferaNodo {
    GestioneMuri::Punto3 centro;
    ColoreRGBA colore;
    bool operator==(const SferaNodo&) const = default;
};

// The spheres of all the nodes in one triangle list, in their order: the sphere of
// `TriangoliSfera` moved to each centre, in each colour.
std::vector<GestioneMuri::VerticeFaccia> TriangoliSfere(const std::vector<SferaNodo>& sfere, float raggio, int fette, int strati);

}  // namespace cadgl
