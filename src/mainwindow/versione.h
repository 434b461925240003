// The program's version: major and minor number and the release date shown with them.
#pragma once

namespace versione {

inline constexpr int Maggiore = 1;
inline constexpr int Minore = 12;
inline constexpr const char* Commenti = "Giugno 2025";

}  // namespace versione
