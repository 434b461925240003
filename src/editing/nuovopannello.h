// A panel made by the panel tools, copies and numeric input: no offsets, unselected, visible,
// with a new key; and the opening a copy may carry over.
#pragma once

#include "model/pannelli.h"

#include <cstdint>
#include <string>

namespace editing {

struct Foro {
    bool Buco = false;
    int16_t BucoL = 0, BucoHv = 0, BucoB = 0, BucoH = 0;
};

// The opening of `pannello`, or none when `copia` is false.
Foro ForoDi(const Cpannello& pannello, bool copia);

// Appended to storey `quota` (1-based).
Cpannelli::Ptr NuovoPannello(int32_t quota, const std::string& ini, const std::string& fin, int16_t spessore,
                             const std::string& mat, const Foro& foro, float magrone);

}  // namespace editing
