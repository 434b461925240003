// The pick state of the view tools: how many nodes a tool has picked and which ones.
#pragma once

#include "model/modostrumento.h"

#include <cstdint>
#include <string>

namespace cad {

extern int16_t FaseSelezione;            // nodes picked so far, 0 to 3
extern std::string PrimoNodo;            // keys of the picked nodes; "0" after a reset
extern std::string SecondoNodo;
extern std::string TerzoNodo;
extern bool SequenzaAvviata;             // a chain of consecutive panels has started
extern std::string NodoScelto;           // node chosen for a query or a section
extern globals::ModoStrumento TipoOperazionePrecedente;  // tool mode restored when a navigation mode ends

// Box selection with both corners picked: the frame then draws the box.
bool BoxSelezioneCompleto();

// The tool in force ends and `seguente` takes its place (no tool, or the mode saved when a
// navigation or selection mode was armed): the cross over the view, the rubber band dropped
// unseen, the view redrawn. The picks stay for the mode that follows.
void FineStrumento(globals::ModoStrumento seguente);

// No tool: nothing picked, no chain started, then as any tool end. The picks of a tool name
// nodes of the model it was armed on.
void NessunoStrumento();

}  // namespace cad
