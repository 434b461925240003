// The mouse tool modes of the 3-D view: what a press, a move and a release do in each tool
// mode (navigation drags, picks and what completes a tool, the rubber band), on the global
// model and camera. The view forwards its events here with the program's numbers for the
// buttons and the modifier keys.
#pragma once

#include "model/modostrumento.h"

#include <cstdint>
#include <functional>
#include <string>

namespace strumentivista {

// Button: one of these. Shift: a sum of these, always compared whole.
constexpr int16_t Sinistro = 1, Destro = 2, Centrale = 4;
constexpr int16_t Maiuscolo = 1, Controllo = 2, Alternativo = 4;

// The drag a modifier key starts in any mode: Shift with the left button rotates, with the
// right one zooms; Shift and Ctrl with the left button pan.
enum class TipoTrascinamento : int16_t { Nessuno = 0, Rotazione = 1, Zoom = 2, Pan = 3 };

// State of the drags, all zero at start.
struct StatoTrascinamento {
    float xUltimo = 0, yUltimo = 0;  // mouse at the start of a drag, then after every step
    TipoTrascinamento tipo = TipoTrascinamento::Nessuno;
    // The left-button drags of the pan, zoom and rotate modes.
    bool panAttivo = false, zoomAttivo = false, rotazioneAttiva = false;
};
extern StatoTrascinamento Trascinamento;

void MouseDown(int16_t button, int16_t shift, float x, float y);
void MouseMove(int16_t shift, float x, float y);
void MouseUp(int16_t button);

// The dialogs of the node tools (between two, at a distance, distance) on the two picked nodes, modal; installed by the
// editing forms (nothing opens until then).
using DialogoNodi =
    std::function<void(globals::ModoStrumento modo, const std::string& primo, const std::string& secondo)>;
void ImpostaDialogoNodi(DialogoNodi dialogo);

}  // namespace strumentivista
