// How the view shows a node: the sphere's colour by state, its radius (constant on the
// screen whatever the zoom), the displaced position, and the nodes the drawing hides.
#pragma once

#include "model/modostrumento.h"
#include "view3d/colori.h"
#include "view3d/geometriamuro.h"

#include <cstdint>

class Cnodi;
struct Cnodo;

namespace cadgl {

// Red when selected; else dark green when any restraint code is 1; else orange when any is
// 2 or more; else blue.
ColoreRGBA ColoreNodo(const Cnodo& nodo);

// Sphere radius, cm: (outer / inner width of the view, pixels) x 0.002 x the view's
// half-height x the size factor, times 1.5 while a panel is being drawn (the panel tools)
// when `ingrandisci` is set. Single precision.
float RaggioNodo(double larghezzaEsterna, double larghezzaInterna, double distanzaVista, float dimNodi,
                 globals::ModoStrumento tipoOperazione, bool ingrandisci);

// Hides, in the model, the helper nodes of the analysis (Temp 1) and the nodes whose first
// restraint code is negative. The plain sphere pass does this before every drawing.
void NascondiNodiAusiliari(Cnodi& nodi);

// The node moved by its displacements times `scala`.
GestioneMuri::Punto3 PosizioneDeformata(const Cnodo& nodo, float scala);

}  // namespace cadgl
