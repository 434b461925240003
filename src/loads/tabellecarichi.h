// The two shipped tables of the load windows: the combination coefficients psi of each use
// category (Files/Coefficienti/CoefficienteComb.txt) and the seven suggested static
// combinations (Files/Coefficienti/CombConsigliata.txt). Both are read in fixed columns.
#pragma once

#include "model/carichicasi.h"

#include <array>
#include <filesystem>

namespace carichi {

struct CoefficientiPsi {
    float psi0 = 0;
    float psi1 = 0;
    float psi2 = 0;
};

// Seven combinations, each the multipliers of the cases A..H.
using CombinazioniConsigliate = std::array<std::array<float, NumeroCasiCarico>, 7>;

std::filesystem::path TabellaCoefficientiComb();
std::filesystem::path TabellaCombinazioniConsigliate();

// psi0, psi1, psi2 of a category (0..10) from its line (the header first). A table that cannot
// be read or ends before the category's line throws textio::FileError naming it.
CoefficientiPsi LeggiCoefficientiCategoria(const std::filesystem::path& tabella, int categoria);

// All seven lines are read before anything is returned; a table that cannot be read or ends
// before its eighth line throws textio::FileError naming it.
CombinazioniConsigliate LeggiCombinazioniConsigliate(const std::filesystem::path& tabella);

}  // namespace carichi
