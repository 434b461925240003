// Seismic weight, centre of mass, lateral and torsional stiffness and centre of stiffness of
// one storey, from its piers' seismic masses and its walls' stiffnesses.
#pragma once

#include <cstdint>

struct Cquota;

namespace Analisi {

// Weights in daN, coordinates in cm, stiffnesses in daN/cm, first moments in daN,
// torsional stiffness in daN·cm.
struct BaricentriPiano {
    float Wi = 0;
    float Zi = 0;
    float Xg = 0, Yg = 0;
    float Kxi = 0, Kyi = 0;
    float XR = 0, YR = 0;
    float MStaticoXR = 0, MStaticoYR = 0;  // Σ Ky·xw, Σ Kx·yw about the plan origin
    float MStaticoX = 0, MStaticoY = 0;    // the same about the centre of stiffness
    float MPolare = 0;                     // Σ Ky·(xw - XR)² + Σ Kx·(yw - YR)²
};

// Storey `posizione` (1-based). A pier without its vertical-load check, a storey without
// seismic weight or without lateral or torsional stiffness is refused with PassoRifiutato.
BaricentriPiano CalcolaBaricentriPiano(const Cquota& quota, int32_t posizione);

}  // namespace Analisi
