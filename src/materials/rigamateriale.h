// A row of the project material list: the 27 fields of a material as texts, the kind of
// masonry as "NTC" or "O.P.C.M.".
#pragma once

#include "model/materiali.h"

#include <array>
#include <cstdint>
#include <string>

namespace materials {

inline constexpr std::size_t ColonneRiga = 27;
using RigaMateriale = std::array<std::string, ColonneRiga>;

// Column 23: "NTC" for 1 (new masonry), "O.P.C.M." for 2 (existing masonry), else empty.
std::string TestoNormativa(int16_t normativa);

// The row of a material: numbers in their shortest text.
RigaMateriale RigaDi(const Cmateriale& m);

// The material of a row, its numbers as the material file gives them back: a cell typed with
// more digits than the file keeps reads as the file will. Throws textio::ConversionError when a
// numeric cell is not a number and textio::OverflowError when an integer cell is out of range.
Cmateriale MaterialeDi(const RigaMateriale& riga);

}  // namespace materials
