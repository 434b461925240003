// The geometry of one wall: the quads of a wall drawn as a solid with its opening, or as its
// vertical mid-plane, in world coordinates (cm) with their normals and colours.
#pragma once

#include "view3d/colori.h"

#include <array>
#include <cstdint>

namespace GestioneMuri {

struct Punto3 {
    float x = 0, y = 0, z = 0;
    bool operator==(const Punto3&) const = default;
};

// A wall between its two offset ends I' and J' (plan, cm), from level zB to level zT (cm).
// The opening (bL from I', sill bHv above zB, width bB, height bH; cm) is all 0 for a wall
// without one.
struct TelaioMuro {
    float xi = 0, yi = 0, xj = 0, yj = 0;
    float zB = 0, zT = 0;
    int16_t spessore = 0;
    int16_t bL = 0, bHv = 0, bB = 0, bH = 0;
    bool operator==(const TelaioMuro&) const = default;
};

// A vertex of the lit geometry of the view: position, normal, colour and alpha.
struct VerticeFaccia {
    float x, y, z;
    float nx, ny, nz;
    uint8_t r, g, b, a;
};

struct QuadMuro {
    std::array<Punto3, 4> vertici;
    Punto3 normale;
    cadgl::ColoreRGBA colore;
};

// The wall as four blocks: A from I' to the opening, B below it, C above it, D from the
// opening to J'. A and D take `colore`, B and C are red; all take `alpha`. Twenty quads are
// given whatever the opening: without one, A, B and C have no length.
std::array<QuadMuro, 20> QuadMuroSolido(const TelaioMuro& muro, int32_t colore, uint8_t alpha);

// The wall's mid-plane with the opening cut out, four quads all in `colore`; the thickness
// plays no part.
std::array<QuadMuro, 4> QuadMuroPiano(const TelaioMuro& muro, int32_t colore, uint8_t alpha);

}  // namespace GestioneMuri
