// One run of the calculation window from its rows to the saved project: the old results of
// the run are removed, the rows run with the progress bar and step label, then the project
// is saved and the markers written. The first step that does not complete ends the run.
#pragma once

#include "calculation/sequenzacalcolo.h"
#include "resultfiles/marcatoricalcolo.h"

#include <string_view>
#include <vector>

namespace Analisi {

// Deletes <base>.cal and every result file the rows' steps write (per-mode files of any mode
// number), so that no file of an earlier run is taken for one of this run. Folders are left.
// Throws textio::FileError for a file that stays.
void RimuoviRisultati(const std::vector<Riga>& righe);

// What the run asks, after projectfiles::AvvisoDanneggiato, before it saves a project opened
// from damaged files.
inline constexpr std::string_view DomandaRegistraCalcolo = "Salvare la struttura e registrare il calcolo?";

// Starts the bar at 0 of PuntiAvanzamento, removes the old results, runs the rows, saves the
// project through projectfiles::SalvaProgetto (the model then counts as saved) and writes the
// markers `eseguite`. True when all of it completed.
// At the first of these that does not complete (a step's result false, or an exception),
// shows one critical box "Elaborazione interrotta" naming it and returns false: <base>.cal is
// then absent and the project is not saved by this run. A project opened from damaged files
// (CGestione::Danneggiato) is saved only after projectfiles::DomandaDanneggiato with
// DomandaRegistraCalcolo answered Yes; No ends the run there, the result files of its steps
// kept, no marker written and the project files untouched, and returns false.
bool EseguiCalcolo(const std::vector<Riga>& righe, const AnalisiEseguite& eseguite);

}  // namespace Analisi
