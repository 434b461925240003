// The suffixes of the companion files of a project: each is the base name followed by one
// of these. Suffixes are case-sensitive; writers and readers share these spellings.
#pragma once

#include "textio/journal.h"

#include <string_view>

namespace projectfiles {

inline constexpr std::string_view SuffissoSisma = ".sis";
inline constexpr std::string_view SuffissoQuote = ".quo";
inline constexpr std::string_view SuffissoMateriali = ".ma1";
inline constexpr std::string_view SuffissoAttivi = ".att";
inline constexpr std::string_view SuffissoNodi = ".nod";
inline constexpr std::string_view SuffissoPannelli = ".muq";
inline constexpr std::string_view SuffissoCarichi = ".cc2008";
inline constexpr std::string_view SuffissoCarichiPrecedente = ".cc1";
inline constexpr std::string_view SuffissoSetCarico = ".SetCarico";
inline constexpr std::string_view SuffissoCarichiPannelli = ".muc2008";
inline constexpr std::string_view SuffissoCarichiPannelliPrecedente = ".muc";
inline constexpr std::string_view SuffissoSezioni = ".sez";
inline constexpr std::string_view SuffissoCombinazioni = ".cdc";
inline constexpr std::string_view SuffissoTravi = ".trv";
inline constexpr std::string_view SuffissoParMaschi = ".ParMasc";
inline constexpr std::string_view SuffissoCdcMaschi = ".CdcMasc";
// The journal every save of the set and every step's result files commit through.
inline constexpr std::string_view SuffissoGiornale = textio::JournalSuffix;
// The folder beside the set where a save keeps the copies an interrupted one left.
inline constexpr std::string_view SuffissoCopie = ".salvataggio-interrotto";

}  // namespace projectfiles
