// The coincidence rules of the model: a new node that would stand on an existing one, a panel
// whose ends stand at one place, and a new panel that would be a second wall where a panel of
// the same storey stands, at its places or along it. The searches answer positions (1-based),
// 0 when nothing coincides.
#pragma once

#include "model/trattiinpianta.h"

#include <cstdint>
#include <optional>
#include <string>

namespace cad {

// The span between nodes `a` and `b` of globals::NodiEdificio; none when a key names no node.
std::optional<TrattoInPianta> Tratto(const std::string& a, const std::string& b);

// Nodes `a` and `b` stand at one place (StessoPunto): a panel between them has no length. False
// when a key names no node.
bool NelloStessoPunto(const std::string& a, const std::string& b);

// The first node inside the open cube of half-width globals::DistanzaMinimaNodi centred on it:
// X - D < x < X + D, and likewise for Y and Z, every bound held in single precision. With
// D = 0 nothing coincides.
int32_t CercaNodoCoincidente(float x, float y, float z);

// The first panel of storey `quota` (1-based) whose ini and fin are each `a` or `b`, compared as
// exact text, or whose ends stand at the places of nodes `a` and `b` (StessiPunti): a panel from
// a to b, one from b to a and one between two other nodes standing at their places are all
// found. A storey index that names no storey throws ModelError.
int32_t CercaPannelloCoincidente(int32_t quota, const std::string& a, const std::string& b);

// The first panel of storey `quota` that a panel from node `a` to node `b` would lie along, or
// that would lie along it (Sovrapposti): a half of it, a panel it would cover, one it would
// overlap in part. 0 when a key names no node.
int32_t CercaPannelloSovrapposto(int32_t quota, const std::string& a, const std::string& b);

// Why the drawing tools refuse a new panel from `a` to `b` on storey `quota`: "Pannello
// coincidente!" (CercaPannelloCoincidente), or the panel of the storey it would share a stretch
// with, which is to be deleted first (CercaPannelloSovrapposto). None when it may be added.
std::optional<std::string> RifiutoNuovoPannello(int32_t quota, const std::string& a, const std::string& b);

}  // namespace cad
