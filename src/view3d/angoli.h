// Small numeric helpers of the view: the plan direction of a vector and the larger or
// smaller of two values.
#pragma once

namespace cadgl {

// Degrees in [0, 360), counter-clockwise from +X. The zero vector gives 270. The constant
// 3.141592654 is used as written, so (1, 1) gives slightly less than 45.
double AngoloVettore(double dx, double dy);

// a when a > b, otherwise b.
float ValoreMassimo(float a, float b);
// a when a < b, otherwise b.
float ValoreMinimo(float a, float b);

}  // namespace cadgl
