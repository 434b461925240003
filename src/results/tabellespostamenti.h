// The displacement tables and the damage-limit-state drift check of a seismic project: the
// files of the equivalent static analysis for kind 1, of the modal analysis for kind 2 (one
// mode or their combination, as <base>.NumModo says). Any other kind shows the header alone.
#pragma once

#include "results/tabella.h"

namespace risultati {

Tabella TabellaVerificaSLD();
Tabella TabellaSpostamentiSLU();
Tabella TabellaSpostamentiSettiSLU();
Tabella TabellaDeformataSLU();

}  // namespace risultati
