// A pier's load list of one load case.
#pragma once

#include <cstdint>

struct CMaschio;
class CaricoAste;

namespace Analisi {

// List Carico<K> of the pier, K = 1..8 (cases A..H); another K throws ErroreAnalisi.
CaricoAste& CaricoDelCaso(const CMaschio& maschio, int16_t K);

}  // namespace Analisi
