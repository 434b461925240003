// Picking: a left click turned into the node or panel under it, by projecting the model with
// the matrices of the last frame, and what the tool mode does with it (the pair, chain and
// three-point steps of the tools, the node chosen for a query or a section, the selection).
#pragma once

#include "view3d/proiezione.h"

#include <functional>
#include <string>

class CQuote;
class Cnodi;
struct Cpannello;

namespace cadgl {

struct Colpito {
    enum class Cosa { Niente, Nodo, Pannello };
    Cosa cosa = Cosa::Niente;
    std::string chiave;
    Cpannello* pannello = nullptr;  // the panel hit
};

// The hit at the picture-box pixel (x, y), y down: the first visible node whose projection
// lies strictly within 5 pixels on each axis; else, of the visible panels whose reference
// point (middle of the axis at the storey's mid-height, whole cm) lies within 10 pixels, the
// first of the highest storey that has one. Any key can be hit.
Colpito TrovaElemento(const OpenGL::MatriciFrame& matrici, const Cnodi& nodi, const CQuote& quote, float x, float y);

// The pick of a plain left press at (x, y) on the global model in the current tool mode.
// Unless the click ends early, the property panes are refreshed and the scene redrawn.
void ElaboraClick(float x, float y);

// The picture-box position of the node `chiave` into globals::XNodoSchermo and YNodoSchermo;
// nothing when no such node or no frame yet.
void ProiettaNodo(const std::string& chiave);

// The refresh of the property panes after a pick or a tool changed the selection; the main
// window installs it (nothing until then).
void ImpostaAggiornaProprieta(std::function<void()> aggiorna);
// Runs the installed refresh.
void AggiornaProprieta();

}  // namespace cadgl
