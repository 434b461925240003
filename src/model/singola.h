// Single-precision arithmetic of the engines.
#pragma once

// Reproduces a Single assignment of the original engines: the expression, worked out in
// double, is stored rounded to single precision.
constexpr float InSingola(double valore) { return static_cast<float>(valore); }
