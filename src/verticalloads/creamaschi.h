// The pier derivation: every panel becomes one pier, or two around its opening, made anew
// at each run together with the helper nodes at the edges of the openings.
#pragma once

#include "verticalloads/controllovalori.h"

namespace Analisi {

// Checks the model first (ControllaModello): a fault is shown in a critical box and the
// result is false, with the model unchanged. Otherwise removes every helper node
// (Temp = 1), empties every panel's pier list, derives the piers storey by storey and
// returns true. Pier keys restart at 1 on each storey; globals::QuotaInCalcolo is left at
// the last storey.
bool CreaMaschi();

// CreaMaschi after ControllaModelloDisegnato instead, over the values the path reads: the
// derivation of a run, of the plans and of the maps, which stops also on an opening the drawing
// does not show.
bool CreaMaschiDelDisegno(ValoriLetti letti = ValoriDelDisegno);

}  // namespace Analisi
