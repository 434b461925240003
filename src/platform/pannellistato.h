// The panels of the program's status bar, by position (platform::StatusBar::SetText).
#pragma once

namespace steelgenerale {

inline constexpr int PannelloQuota = 1;
inline constexpr int PannelloMateriale = 2;
inline constexpr int PannelloSpessore = 3;
inline constexpr int PannelloCalcolo = 4;
inline constexpr int PannelloStatoFEM = 6;

}  // namespace steelgenerale
