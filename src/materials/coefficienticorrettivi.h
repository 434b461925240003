// The table of correction coefficients of existing masonry: by type of masonry and by the
// improvement made to it; a dash where no coefficient applies.
#pragma once

#include <array>
#include <string>
#include <vector>

namespace materials {

struct RigaCoefficienti {
    std::string muratura;
    std::array<std::string, 5> coefficienti;
};

// "Malta buona", "Ricorsi o listature", "Connessione trasversale", "Iniezioni di malta",
// "Intonaco armato".
const std::array<std::string, 5>& MiglioramentiMuratura();
const std::vector<RigaCoefficienti>& CoefficientiCorrettivi();

}  // namespace materials
