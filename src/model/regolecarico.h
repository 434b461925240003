// The values of a base load and the width of an applied load that the load windows give and the
// calculation reads: the windows and the check before a run apply these same rules.
#pragma once

#include "model/carichi.h"

// A base load's type: 0..3, the four kinds of Ccarico.
bool TipoCaricoAmmesso(int16_t tipo);

// A floor load's second and fourth values as the base-load window writes them; its third, the
// load at the far end, may differ from the first (a trapezoid).
inline constexpr float SolaioP2 = 0;
inline constexpr float SolaioP4 = 1;

// A floor load's width, cm: above 0, as the assigning window takes it.
bool LarghezzaSolaioAmmessa(double larghezza);

// The width of a load applied from `base`: a floor load's as above; any other load's 1, as the
// windows write it, since the width multiplies every kind of load.
bool LarghezzaAmmessa(const Ccarico& base, double larghezza);
