// The acceleration of gravity of every seismic computation.
#pragma once

namespace Analisi {

inline constexpr double g = 9.81;  // m/s²

}  // namespace Analisi
