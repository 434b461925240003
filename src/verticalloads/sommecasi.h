// A pier's applied loads summed per load case, and their combination in a load condition.
#pragma once

#include "model/carichicasi.h"

#include <array>

struct CMaschio;

namespace Analisi {

// Per case A..H (index 0..7); forces in daN, moments in daN*cm.
struct SommeCasi {
    std::array<float, NumeroCasiCarico> N{};   // axial force of the items: N L
    std::array<float, NumeroCasiCarico> NE{};  // moment about the axis: Ecc N L + M L
    std::array<float, NumeroCasiCarico> MO{};  // mid-height moment of the out-of-plane loads: h0² QOrtog L / 8
    float d2 = 0;                              // NE / N of its case after the last item, 0 without items
};

// The pier's lists Carico1..Carico8 read as line loads over its length L; a distributed
// moment joins the moment of the loads, never the force. h0 is the clear height, cm. Throws
// textio::ConversionError on an item text that is no number.
SommeCasi CalcolaSommeCasi(const CMaschio& maschio, float altezzaNetta);

// The case sums weighted with a condition's multipliers.
struct SommeCondizione {
    float N2 = 0;
    float NE = 0;
    float MO = 0;
};
SommeCondizione Combina(const SommeCasi& casi, const std::array<float, NumeroCasiCarico>& coefficienti);

}  // namespace Analisi
