// Suffixes of the modal result files (analysis/percorsorisultati.h gives their paths), and the
// per-mode files, whose names end in the mode number too. Writers and readers take the suffix
// from here; the envelope of the wall checks is seismic/filerisultati.h's SuffissoRisultatiModali.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string_view>

namespace Analisi {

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

// The file of mode k: the base name, the suffix and k in decimal digits.
std::filesystem::path FileModo(std::string_view suffisso, int32_t k);

// Deletes every per-mode file of the suffix (whatever its mode number) beside the project.
// A file that cannot be deleted throws textio::FileError.
void EliminaFileModi(std::string_view suffisso);

}  // namespace Analisi
