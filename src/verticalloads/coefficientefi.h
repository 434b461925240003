// The reduction coefficient Phi of a pier section, by slenderness lambda and eccentricity
// coefficient m = 6 e / t, interpolated in the shipped table of the masonry code (walls
// hinged at both ends).
#pragma once

#include <array>
#include <filesystem>

namespace Analisi {

// Rows for lambda = 0, 5, 10, 15, 20; columns for m = 0, 0.5, 1, 1.5, 2. A cell the code
// does not admit holds 0.
struct TabellaFi {
    std::array<std::array<float, 5>, 5> Valori{};
};

// The program's Files/Coefficienti/CoefficienteFi.txt.
std::filesystem::path PercorsoTabellaFi();

// Line 1 is a heading; lines 2 to 6 the rows, each value in 4 characters from the columns
// 4, 10, 16, 22 and 28, read by its leading number (blank or not a number: 0). Throws
// textio::FileError ("Impossibile leggere il File " and the path) when the file cannot be
// read or has fewer than six lines.
TabellaFi LeggiTabellaFi(const std::filesystem::path& percorso);

// Bilinear interpolation between the two rows and the two columns that enclose lambda and
// m; throws PassoRifiutato outside 0 <= lambda <= 20, 0 <= m <= 2.
float CalcolaCoefficienteFi(const TabellaFi& tabella, float lambda, float m);

}  // namespace Analisi
