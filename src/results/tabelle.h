// Every result table by its window, and the table each builds from the open project.
#pragma once

#include "results/tabella.h"

namespace risultati {

enum class FinestraTabella {
    DatiMuratura,
    RegElevazione,
    FStaticaTesta,
    FStaticaMezzeria,
    FStaticaPiede,
    VerFlessione,
    VerPressoFlessione,
    TensFonStatica,
    ForzeDiPiano,
    Baricentri,
    VerSismaOrto,
    VerSismaStatico,
    TensFonSismica,
    VerSLD,
    SpostSLU,
    SpostSettiSLU,
    DeformataSLU,
    ParModale,
    VerSismaModale,
};

// Reads the files as they are now; a file not read whole is reported and its rows read shown.
Tabella CreaTabella(FinestraTabella finestra);

}  // namespace risultati
