// The suffixes of the companion files of a project: each is the base name followed by one
// of these. Suffixes are case-sensitive; writers and readers share these spellings.
#pragma once

namespace projectfiles {

inline constexpr const char* SuffissoSisma = ".sis";
inline constexpr const char* SuffissoQuote = ".quo";
inline constexpr const char* SuffissoMateriali = ".ma1";
inline constexpr const char* SuffissoAttivi = ".att";
inline constexpr const char* SuffissoNodi = ".nod";
inline constexpr const char* SuffissoPannelli = ".muq";
inline constexpr const char* SuffissoCarichi = ".cc2008";
inline constexpr const char* SuffissoCarichiPrecedente = ".cc1";
inline constexpr const char* SuffissoSetCarico = ".SetCarico";
inline constexpr const char* SuffissoCarichiPannelli = ".muc2008";
inline constexpr const char* SuffissoCarichiPannelliPrecedente = ".muc";
inline constexpr const char* SuffissoSezioni = ".sez";
inline constexpr const char* SuffissoCombinazioni = ".cdc";
inline constexpr const char* SuffissoTravi = ".trv";
inline constexpr const char* SuffissoParMaschi = ".ParMasc";
inline constexpr const char* SuffissoCdcMaschi = ".CdcMasc";

}  // namespace projectfiles
