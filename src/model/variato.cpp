/*
 * Sets the changed mark on the project state held in StatoModello.
 */
#include "model/variato.h"

#include "model/gestione.h"
#include "model/globals.h"

namespace globals {

void SegnaVariato() { Required(StatoModello).Variato = true; }

}  // namespace globals
