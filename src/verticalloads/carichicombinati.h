// Combined line loads of a whole panel for one load condition, for the input report: no
// opening factor, whether the panel has an opening or not.
#pragma once

#include <cstdint>

namespace Analisi {

struct CarichiCombinati {
    float Verticale = 0;   // daN/cm
    float Momento = 0;     // daN*cm
    float Ortogonale = 0;  // daN/cm²
};

// Storey, panel and condition are 1-based positions. Each case's items are summed (the
// vertical load times the item's IncidenzaSolaio), then the sum is weighted by the
// condition's multiplier of that case. Throws ModelError when an item's key names no base
// load or a position is out of range; PassoRifiutato for a panel of length 0.
CarichiCombinati CarichiCombinatiPannello(int16_t quota, int16_t pannello, int16_t condizione);

}  // namespace Analisi
