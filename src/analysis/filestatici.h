// Suffixes of the static result files (analysis/percorsorisultati.h gives their paths) and how
// their writers save them. Writers and readers take the suffix from here.
#pragma once

#include <string_view>

namespace textio {
class RecordWriter;
}

namespace Analisi {

inline constexpr std::string_view SuffissoFTest = ".FTest";       // top section forces
inline constexpr std::string_view SuffissoFMez = ".FMez";         // mid-height forces
inline constexpr std::string_view SuffissoFPie = ".FPie";         // foot forces
inline constexpr std::string_view SuffissoVerFlex = ".VerFlex";   // top and mid-height checks
inline constexpr std::string_view SuffissoVerPFlex = ".VerPFlex"; // foot checks
inline constexpr std::string_view SuffissoFonSta = ".FonSta";     // static soil pressures

// Writes the records over <base><suffisso>. When it cannot (the project has no path, or the
// file cannot be written) shows "Impossibile scrivere il File " and the path, or the suffix
// alone without a project path (exclamation icon, application title), puts the mouse pointer
// back to the default and returns false.
bool SalvaRisultati(const textio::RecordWriter& righe, std::string_view suffisso);

}  // namespace Analisi
