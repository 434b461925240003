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
// it joins the line's two nodes, drawn either way (or, closing on itself, starts and ends at the
// line's start node); its walls join in panel order, and the storey's panel is the last such
// panel that has walls.
std::vector<LineaSetti> CostruisciLineeSetti();

}  // namespace Analisi
