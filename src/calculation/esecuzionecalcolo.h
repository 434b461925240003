// One run of the calculation window from its rows to the saved project: the old results of
// the run are removed, the rows run with the progress bar and step label, then the project
// is saved and the markers written. The first step that does not complete ends the run.
#pragma once

#include "calculation/sequenzacalcolo.h"
#include "resultfiles/marcatoricalcolo.h"

#include <vector>

namespace Analisi {

// Deletes <base>.cal and every result file the rows' steps write (per-mode files of any mode
// number), so that no file of an earlier run is taken for one of this run. Folders are left.
// Throws textio::FileError for a file that stays.
void RimuoviRisultati(const std::vector<Riga>& righe);

// Starts the bar at 0 of PuntiAvanzamento, removes the old results, runs the rows, saves the
// project through Csalva and writes the markers `eseguite`. True when all of it completed.
// At the first of these that does not complete (a step's result false, or an exception),
// shows one critical box "Elaborazione interrotta" naming it and returns false: <base>.cal is
// then absent and the project is not saved by this run.
bool EseguiCalcolo(const std::vector<Riga>& righe, const AnalisiEseguite& eseguite);

}  // namespace Analisi
