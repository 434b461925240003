// The panels of the program's status bar, by position (platform::StatusBar::SetText).
#pragma once

namespace steelgenerale {

inline constexpr int PannelloQuota = 1;
inline constexpr int PannelloMateriale = 2;
inline constexpr int PannelloSpessore = 3;
inline constexpr int PannelloCalcolo = 4;
inline constexpr int PannelloStatoFEM = 6;

// The storey panel while no storey is active.
inline constexpr const char* TestoNessunaQuota = "Nessuna Quota attiva";

// The material panel while no material is active.
inline constexpr const char* TestoNessunMateriale = "Nessun materiale Attivo";

// The calculation panel (4) while the project under its path has no valid results.
inline constexpr const char* TestoCalcoloNonEseguito = "Calcolo non eseguito";

}  // namespace steelgenerale
