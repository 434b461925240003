// Wall lines of the modal actions: for every panel of storey 1, the vertical sequence of the
// walls of the panels that stand on its two nodes, storey by storey.
#pragma once

#include <cstdint>
#include <vector>

namespace Analisi {

// The line at one storey.
struct PianoLinea {
    int16_t pannello = 0;         // position of the line's panel in the storey's Muro; 0: none
    std::vector<int16_t> setti;   // positions of the line's walls in the storey's Setto
    float KLineaX = 0;            // Σ Kx and Σ Ky of those walls, daN/cm
    float KLineaY = 0;
};

struct LineaSetti {
    float alfa = 0;                 // plan angle of the panels of the line, radians
    std::vector<PianoLinea> piani;  // storey s at index s - 1
};

// One line per panel of storey 1, in panel order. At storey s >= 2 a panel joins the line when
// its start node is the line's start node and its end node is the line's end node (or, for a
// panel closing on itself, its start node); its walls join in panel order, and the storey's
// panel is the last such panel that has walls.
std::vector<LineaSetti> CostruisciLineeSetti();

}  // namespace Analisi
