// The commands of the "Dati" menu that open the project's data windows.
#pragma once

namespace comandidati {

// A new "Parametri sismici" window at each use, modeless and without owner.
void ParametriSismici();  // 1040

}  // namespace comandidati
