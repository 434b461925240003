// The preconditions the editing commands ask of the current selection. Each answers a position
// (1-based) or a yes/no and shows its own refusal; cad::VerificaSelezioneNodi lives with the
// results invalidation (calculation/invalidacalcolo.h).
#pragma once

#include <cstdint>
#include <string>

namespace cad {

// The position of the only selected node; 0 when none is (silently) or when more are: then the
// tool ends to no tool and "Sono stati selezionati più nodi - ..." is shown.
int32_t NodoSelezionatoUnico();

// True unless a selected node is an end of a panel: then the deletion is refused with a box
// that names each such node and the panels that use it, so no panel loses its node.
bool NodiCancellabili();

// The model has no frame members: always empty.
std::string AstaSelezionata();

}  // namespace cad

namespace GestioneMuri {

// True when a panel of any storey is selected; otherwise shows "Nessun Pannello selezionato -
// Impossibile proseguire." and answers false.
bool VerificaSelezionePannelli();

}  // namespace GestioneMuri
