// The project flags and the analysis counters created with the model.
#pragma once

#include <cstdint>

// Variato is set by every change the project's files keep (model/variato.h); the validity of
// results is told by the marker file <base>.cal, not by Calcolato.
struct CGestione {
    bool Variato = false;    // changed since last saved
    bool Calcolato = false;  // analysis run
    // Opened from files read only in part: until a save, saving replaces them with less.
    bool Danneggiato = false;
};

// Numbers of support reactions per analysis; nothing fills them.
struct CCalcolo {
    int16_t NumReazioniSLU = 0;
    int16_t NumReazioniSLD = 0;
    int16_t NumReazioniSTA = 0;
};
