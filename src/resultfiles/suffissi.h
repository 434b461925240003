// The suffix of every result file and marker: the file is <base><suffix> beside the project
// (resultfiles/percorsorisultati.h). Writers and readers take the suffix from here only.
#pragma once

#include <string_view>

namespace Analisi {

// Markers of a calculation (resultfiles/marcatoricalcolo.h).
inline constexpr std::string_view SuffissoCalcoloValido = ".cal";
inline constexpr std::string_view SuffissoTipoCalcolo = ".Tipocal";

// Vertical loads.
inline constexpr std::string_view SuffissoFTest = ".FTest";       // top section forces
inline constexpr std::string_view SuffissoFMez = ".FMez";         // mid-height forces
inline constexpr std::string_view SuffissoFPie = ".FPie";         // foot forces
inline constexpr std::string_view SuffissoVerFlex = ".VerFlex";   // top and mid-height checks
inline constexpr std::string_view SuffissoVerPFlex = ".VerPFlex"; // foot checks
inline constexpr std::string_view SuffissoFonSta = ".FonSta";     // static soil pressures

// Equivalent static analysis and the seismic checks.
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
inline constexpr std::string_view SuffissoRisultatiModali = ".RisulMod";  // modal envelope

// Modal analysis. The per-mode files end in the mode number too (resultfiles/filemodali.h).
inline constexpr std::string_view SuffissoMatriceKx = ".MatrixKx";
inline constexpr std::string_view SuffissoMatriceKy = ".MatrixKy";
inline constexpr std::string_view SuffissoMassa = ".Massa";
inline constexpr std::string_view SuffissoAutovettoriX = ".AutoVetX";
inline constexpr std::string_view SuffissoAutovettoriY = ".AutoVetY";
inline constexpr std::string_view SuffissoParametriModaliX = ".ParModalix";
inline constexpr std::string_view SuffissoParametriModaliY = ".ParModaliy";
inline constexpr std::string_view SuffissoForzeSettiModoX = ".ForzSetModx";  // + mode
inline constexpr std::string_view SuffissoForzeSettiModoY = ".ForzSetMody";  // + mode
inline constexpr std::string_view SuffissoRisultatiModaliX = ".RisulModx";
inline constexpr std::string_view SuffissoRisultatiModaliY = ".RisulMody";
// Per mode with the mode number appended, combined over the modes without it.
inline constexpr std::string_view SuffissoSpostamentiModaliSLU = ".SpostModPianSLU";
inline constexpr std::string_view SuffissoDeformataModaleSLU = ".DefModSLU";

// The mode the modal displacement tables show, 0 for the combination over the modes.
inline constexpr std::string_view SuffissoNumeroModo = ".NumModo";

}  // namespace Analisi
