// The panels of the program's status bar, by position (platform::StatusBar::SetText).
#pragma once

#include <array>

namespace steelgenerale {

inline constexpr int PannelloQuota = 1;
inline constexpr int PannelloMateriale = 2;
inline constexpr int PannelloSpessore = 3;
inline constexpr int PannelloCalcolo = 4;
inline constexpr int PannelloStatoFEM = 6;

// What panels 1 to 6 show from the start until a project is made or opened. Panels 4 and 6
// then say whether the calculation is done; panel 5, a text of the program's earlier use, stays.
inline constexpr std::array<const char*, 6> TestiIniziali{
    "Nessun Layer attivo",   "Nessun materiale attivo", "Nessuna Sezione attiva",
    "Rotazione attiva = 0°", "Svincoli estremità aste", "Calcolo FEM non eseguito"};

// The storey panel while no storey is active.
inline constexpr const char* TestoNessunaQuota = "Nessuna Quota attiva";

// The material panel while no material is active.
inline constexpr const char* TestoNessunMateriale = "Nessun materiale Attivo";

// The calculation panel (4) while the project under its path has no valid results.
inline constexpr const char* TestoCalcoloNonEseguito = "Calcolo non eseguito";

}  // namespace steelgenerale
