// The active storey as the user reads it: one line of the toolbar list "Quota Attiva" per storey
// and panel 1 of the status bar, both from the storeys the model holds.
#pragma once

#include <string>

namespace globals {

// True when `posizione` (from 1) names a storey of QuoteEdificio.
bool QuotaEsistente(int posizione);

// "Quota n°2 (600 cm)": the storey of QuoteEdificio at `posizione`, which must exist.
std::string TestoQuota(int posizione);

// Panel 1 of the status bar: TestoQuota of QuotaAttiva, or "Nessuna Quota attiva" when it names
// no storey.
std::string TestoQuotaAttiva();

}  // namespace globals
