// The texts of the result tables' cells: numbers in their plain form or through a mask of
// "#", "0" and at most one ".".
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace risultati {

// The program's one mask rule (textio::FormatMask): rounded, halves away from zero, to as many
// decimals as the mask has after the point. The integer part shows all its digits, a zero one
// only under a "0" of the mask; after the point trailing zeros under "#" are dropped, stopping
// at the first "0" placeholder. No thousands
// separator, a point as decimal separator, "-" before a negative number that does not round
// to zero. "###0.#0" shows 0 as "0.00", "###.0#" 0.75 as ".75", "###" 0 as "".
std::string FormatoMaschera(double valore, std::string_view maschera);

// The plain text of an item: at most 7 significant digits, no trailing zeros.
std::string Semplice(float valore);
std::string Semplice(int32_t valore);

}  // namespace risultati
