// The coincidence rules of the model: a new node that would stand on an existing one, a panel
// whose ends stand at one place, and a new panel that would join the places a panel of the same
// storey already joins. The searches answer positions (1-based), 0 when nothing coincides.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>

namespace cad {

// A node's place in plan, (X, Y) in cm, compared as floats: +0 and -0 are one place.
using PuntoInPianta = std::pair<float, float>;

// The places of a panel's two ends, the lesser first: two panels whose ends stand at the same two
// places, in either order and whatever their node keys, have equal spans.
using TrattoInPianta = std::pair<PuntoInPianta, PuntoInPianta>;

// The span between nodes `a` and `b` of globals::NodiEdificio; none when a key names no node.
// Both ends at one place: a panel between them has no length.
std::optional<TrattoInPianta> Tratto(const std::string& a, const std::string& b);

// The first node inside the open cube of half-width globals::DistanzaMinimaNodi centred on it:
// X - D < x < X + D, and likewise for Y and Z, every bound held in single precision. With
// D = 0 nothing coincides.
int32_t CercaNodoCoincidente(float x, float y, float z);

// The first panel of storey `quota` (1-based) whose ini and fin are each `a` or `b`, compared as
// exact text, or whose span is that of nodes `a` and `b`: a panel from a to b, one from b to a
// and one between two other nodes standing at their places are all found. A storey index that
// names no storey throws ModelError.
int32_t CercaPannelloCoincidente(int32_t quota, const std::string& a, const std::string& b);

}  // namespace cad
