// The tables of the piers' data and of the vertical-load verification, from the open
// project's files.
#pragma once

#include "results/tabella.h"

namespace risultati {

Tabella TabellaDatiMuratura();          // <base>.ParMasc
Tabella TabellaForzaStaticaTesta();     // <base>.FTest
Tabella TabellaForzaStaticaMezzeria();  // <base>.FMez
Tabella TabellaForzaStaticaPiede();     // <base>.FPie
Tabella TabellaVerificaFlessione();     // <base>.VerFlex
Tabella TabellaVerificaPressoFlessione();  // <base>.VerPFlex
Tabella TabellaTensioneFondazioneStatica();  // <base>.FonSta

}  // namespace risultati
