// Suffixes of the seismic result files (analysis/percorsorisultati.h gives their paths).
// Writers and readers take the suffix from here.
#pragma once

#include <string_view>

namespace Analisi {

inline constexpr std::string_view SuffissoSetti = ".Setti";
inline constexpr std::string_view SuffissoBaricentri = ".Bar";
inline constexpr std::string_view SuffissoForzeSismiche = ".FSisSta";
inline constexpr std::string_view SuffissoSpostamentiSLU = ".SpoSLU";
inline constexpr std::string_view SuffissoDeformataSLU = ".DefSLU";
inline constexpr std::string_view SuffissoSismaOrtogonale = ".SisOrt";
inline constexpr std::string_view SuffissoVerificaSettiSLU = ".VSisSLU";
inline constexpr std::string_view SuffissoSpostamentiSetti = ".SpostSet";
inline constexpr std::string_view SuffissoVerificaSLD = ".VSisSLD";
inline constexpr std::string_view SuffissoVerificaModaleSLD = ".VSisModSLD";
inline constexpr std::string_view SuffissoFondazioneSismica = ".FonSis";
inline constexpr std::string_view SuffissoRisultatiModali = ".RisulMod";

}  // namespace Analisi
