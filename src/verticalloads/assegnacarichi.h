// The load take-down: every load item of a panel is copied onto each of the panel's piers,
// reduced to line loads on that pier.
#pragma once

namespace Analisi {

// Checks every item first: one whose TipoCarico names no base load, or whose
// IncidenzaSolaio or Ecc is no number, is shown in a critical box naming storey and panel,
// and the result is false with no pier changed. Otherwise appends, for each item of the
// panel's list Carico<K>, one record to list Carico<K> of pier 1 (BucoL = 0) or of piers 1
// and 2, and returns true. The pier lists are not emptied first: run it once after
// CreaMaschi.
bool AssegnaCarichiMaschi();

}  // namespace Analisi
