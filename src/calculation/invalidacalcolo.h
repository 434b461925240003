// The results-invalidation routine and the node-selection check that commands call before
// acting on the model.
#pragma once

namespace cad {

// Called by every command and dialog that changes the model: marks the model changed since the
// last save, ends results mode of the view and, with a project path, deletes <base>.cal when
// present and shows the calculation as not done in panels 4 and 6 of the status bar. A marker
// that cannot be deleted is reported, and the status bar keeps its text, since the results on
// disk still count as valid.
void InvalidaCalcolo();

// True when a node is selected; otherwise shows "Nessun nodo selezionato - Impossibile
// proseguire." and answers false.
bool VerificaSelezioneNodi();

}  // namespace cad
