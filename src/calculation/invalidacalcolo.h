// The results-invalidation routine and the node-selection check that commands call before
// acting on the model.
#pragma once

namespace cad {

// With a project path: deletes <base>.cal when present and writes "Calcolo Non Eseguito" in
// panel 6 of the status bar. Without a path it does nothing. Reports no failure.
void InvalidaCalcolo();

// True when a node is selected; otherwise shows "Nessun nodo selezionato - Impossibile
// proseguire." and answers false.
bool VerificaSelezioneNodi();

}  // namespace cad
