// The calculation command and the other commands on nodes, restraints and rigid planes.
#pragma once

#include "model/modostrumento.h"
#include "platform/messageboxes.h"

#include <cstdint>
#include <optional>
#include <string>

class FinestraPrincipale;

namespace comandicalcolo {

// Why the calculation cannot start: no load condition, or a static project (Verifica 0) with a
// seismic condition ("SLU" or "SLD", exact case). nullopt when it can.
std::optional<platform::MessageBox> RifiutoCalcolo();

// 1093: the refusal box, or the calculation window.
void CalcoloModello(FinestraPrincipale& finestra);

// 1083: without load conditions an error box, otherwise only the node check.
void AssegnaCarichiAiNodi();
// 1084 and 1088: node check and question; Yes invalidates the results (nodes carry no loads
// or masses, so nothing else changes).
void AzzeraCarichiAiNodi();
void AzzeraMasseAiNodi();

// 1077: after the question, restraint codes 0 and 1 of every node become 0; other codes stay.
void SvincolaTuttiINodi();

// 1173 (mode 11) and 1196 (mode 13): the tool mode, wire frame, the pointer "uno".
void PianoRigido(globals::ModoStrumento modo);

// 1182: the six lines of the selection note.
std::string TestoAiutoSelezione();

}  // namespace comandicalcolo
