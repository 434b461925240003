// The confirmations of the dialogs that move, copy, rotate and generate nodes. Each takes its
// boxes' texts (numbered in reading order) and says which box is wrong, or whether the dialog
// closes: after the operation, which ends the tool to no tool, or after a refusal that leaves the
// model as it was.
#pragma once

#include "dialogs/letturacaselle.h"

#include <string>

namespace editing {

struct Conferma {
    dialogs::EsitoCaselle caselle;
    bool chiudi = false;
};

// "Sposta Nodi": boxes 0 dX, 1 dY; a step that takes a selected node beyond CoordinataMassima
// is refused.
Conferma ConfermaSpostamento(const std::string& dx, const std::string& dy);

// "Copia Nodi": boxes 0 number of copies (at least 1), 1 dX, 2 dY. A step whose two components
// both stay below the minimum node distance is refused, and so is a step whose last copy lies
// beyond CoordinataMassima.
Conferma ConfermaCopia(const std::string& copie, const std::string& dx, const std::string& dy);

// "Ruota Nodi": boxes 0 number of copies (read only when copying), 1 angle, 2 xr, 3 yr (each
// within CoordinataMassima). An angle of 0 is refused. The selection is cleared afterwards.
Conferma ConfermaRotazione(bool copia, const std::string& copie, const std::string& angolo, const std::string& xr,
                           const std::string& yr);

// "Genera n nodi tra due": box 0 the number of nodes, at most 10000.
Conferma ConfermaGeneraNodi(const std::string& numero, const std::string& primo, const std::string& secondo);

// "Genera un nodo a distanza definita": box 0 the distance from the first node, within
// CoordinataMassima.
Conferma ConfermaNodoADistanza(const std::string& distanza, const std::string& primo, const std::string& secondo);

}  // namespace editing
