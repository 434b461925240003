// The node and panel key labels written over the finished frame: which elements get one,
// where (picture-box pixels) and in which colour.
#pragma once

#include "view3d/schermovista.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

class CQuote;
class Cnodi;
struct Cvista;

namespace cadgl {

// A model point (cm) projected to window pixels, origin bottom left; nullopt when it
// cannot be projected.
struct PuntoFinestra {
    double x = 0, y = 0;
};
using Proiettore = std::function<std::optional<PuntoFinestra>(double x, double y, double z)>;

// The text of a label: the key after one blank (" 12").
std::string TestoEtichetta(const std::string& chiave);

// Red key labels of the visible nodes, shifted right by DistTxtNodi pixels. `altezza` is the
// viewport height: window y becomes picture-box y as altezza - y - 1. Positions rounded
// half to even.
std::vector<OpenGL::TestoVista> EtichetteNodi(const Cnodi& nodi, const Cvista& vista, const Proiettore& proietta,
                                              int altezza);

// Blue key labels of the visible panels, anchored midway between the end nodes (offsets not
// applied) shifted by DistTxtAste cm along X, at the storey's mid-height. A panel whose end
// node is missing gets no label.
std::vector<OpenGL::TestoVista> EtichettePannelli(const CQuote& quote, const Cnodi& nodi, const Cvista& vista,
                                                  const Proiettore& proietta, int altezza);

}  // namespace cadgl
