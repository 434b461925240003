// The width an applied load carries that the load windows give and the calculation reads: the
// windows and the check before a run apply this same rule.
#pragma once

#include "model/carichi.h"

// A floor load's width, cm: above 0, as the assigning window takes it.
bool LarghezzaSolaioAmmessa(double larghezza);

// The width of a load applied from `base`: a floor load's as above; any other load's 1, as the
// windows write it, since the width multiplies every kind of load.
bool LarghezzaAmmessa(const Ccarico& base, double larghezza);
