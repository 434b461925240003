// The table of spectral parameters of both limit states, derived afresh from what the
// seismic-parameters dialog holds: the record is not touched.
#pragma once

#include "seismic/dialogosismico.h"

#include <array>
#include <string>
#include <string_view>

namespace Analisi {

inline constexpr std::array<std::string_view, 13> ColonneTabellaSpettro = {
    "Stato Limite", "ag (m/sec2)", "Fo", "T*c (s)", "PVR (%)", "TR (anni)", "TB (s)",
    "TC (s)",       "TD (s)",      "Ss", "St",      "Cc",      "S"};

using RigaSpettro = std::array<std::string, 13>;

// Rows "SLV" and "SLD". Without a soil or topographic category, or with T*c 0, the
// coefficients it would give read 0.
std::array<RigaSpettro, 2> TabellaParametriSpettro(const ValoriDialogoSismico& valori,
                                                   const std::string& VR);

}  // namespace Analisi
