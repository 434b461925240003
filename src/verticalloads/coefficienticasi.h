// The per-case multipliers of a load condition and the seismic mass coefficients, in the
// order of the load cases A..H (index 0..7, the lists Carico1..Carico8).
#pragma once

#include "model/carichicasi.h"

#include <array>

struct Ccdc;
struct Csisma;

namespace Analisi {

std::array<float, NumeroCasiCarico> Coefficienti(const Ccdc& condizione);  // CoeffA..CoeffH
std::array<float, NumeroCasiCarico> CoefficientiSlu(const Csisma& sisma);  // SluA..SluH
std::array<float, NumeroCasiCarico> CoefficientiSld(const Csisma& sisma);  // SldA..SldH

}  // namespace Analisi
