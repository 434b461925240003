// The project's base name and the result markers written by the calculation window:
// <base>.cal (results valid) and <base>.Tipocal (which analyses were run).
#pragma once

#include <filesystem>
#include <string>

namespace marcatori {

// The project path without its last four characters (".mur"); a shorter path gives "".
std::string NomeBase(const std::string& percorso);

// <base>.cal of the open project; false when the project has no path.
bool CalcoloEseguito();

struct TipoCalcolo {
    int16_t Statico = 0;
    int16_t SLU = 0;
    int16_t SLD = 0;
    bool operator==(const TipoCalcolo&) const = default;
};

// The three integers of <base>.Tipocal. A file that is missing or cannot be read as three
// 16-bit integers reads as no analysis done.
TipoCalcolo LeggiTipoCalcolo(const std::string& percorsoProgetto);

}  // namespace marcatori
