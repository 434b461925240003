// The modal parameters of every mode, from the open project's files. The modal wall check is
// in results/verificasetti.h.
#pragma once

#include "results/tabella.h"

namespace risultati {

Tabella TabellaParametriModali();  // <base>.ParModalix and <base>.ParModaliy

}  // namespace risultati
