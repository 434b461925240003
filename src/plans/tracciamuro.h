// The pieces every wall of a plan is drawn with: its direction, the points beside its axis,
// a closed outline of the wall's thickness and a length dimension on its right.
#pragma once

#include "plans/entitadxf.h"

#include <cstdint>
#include <string>
#include <vector>

namespace plans {

// θ in degrees, 0 <= θ < 360 counter-clockwise from +X, with its sine and cosine.
struct DirezioneMuro {
    float Theta = 0;
    double s = 0;
    double c = 1;
};

// The direction from `da` to `a`; points that coincide give 270.
DirezioneMuro Direzione(PuntoPiano da, PuntoPiano a);

// (p.X + dX, p.Y + dY), and the point halfway between a and b.
PuntoPiano Spostato(PuntoPiano p, int16_t dX, int16_t dY);
PuntoPiano Medio(PuntoPiano a, PuntoPiano b);

// The point at distance d to the right (left) of p, looking along the direction.
PuntoPiano ADestra(PuntoPiano p, double d, const DirezioneMuro& direzione);
PuntoPiano ASinistra(PuntoPiano p, double d, const DirezioneMuro& direzione);

// Four lines around the segment p q, h on either side: right face, closure at q, left face
// back, closure at p.
void Contorno(std::vector<EntitaDxf>& entita, PuntoPiano p, PuntoPiano q, float h,
              const DirezioneMuro& direzione, const char* layer);

// On "TESTO", 2t to the right of the segment u v: the text at the middle of the dimension
// line, the line, and a tick 10 long across each end.
void Quotatura(std::vector<EntitaDxf>& entita, PuntoPiano u, PuntoPiano v, const std::string& testo, int t,
               const DirezioneMuro& direzione);

// The character height of the texts of a panel.
inline constexpr float AltezzaTestoPannello = 10;

}  // namespace plans
