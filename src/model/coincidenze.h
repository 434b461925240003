// The two coincidence rules of the model: a new node that would stand on an existing one, and
// a new panel that would join two nodes a panel of the same storey already joins. Both answer
// positions (1-based), 0 when nothing coincides.
#pragma once

#include <cstdint>
#include <string>

namespace cad {

// The first node inside the open cube of half-width globals::DistanzaMinimaNodi centred on it:
// X - D < x < X + D, and likewise for Y and Z, every bound held in single precision. With
// D = 0 nothing coincides.
int32_t CercaNodoCoincidente(float x, float y, float z);

// The first panel of storey `quota` (1-based) whose ini and fin are each `a` or `b`, compared as
// exact text: a panel from a to b and one from b to a are both found. A storey index that names
// no storey throws ModelError.
int32_t CercaPannelloCoincidente(int32_t quota, const std::string& a, const std::string& b);

}  // namespace cad
