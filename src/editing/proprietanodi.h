// The node property pane "Nodi": the key and plan coordinates of the one selected node, its six
// restraint codes and its nodal temperature; an entry changes every selected node.
#pragma once

#include "editing/schedaproprieta.h"

namespace editing {

inline constexpr int32_t IdNodo = 20000001;
inline constexpr int32_t IdVincoloUx = 20000005;  // to 20000010 for ux, uy, uz, rX, rY, rZ
inline constexpr int32_t IdTemperatura = 20000011;

// The restraint codes are not kept in the project files: the pane's note says so.
inline constexpr const char* NotaVincoli =
    "Nota: i codici di vincolo non vengono salvati nel progetto; riaprendolo, tutti i nodi risultano liberi.";

// Rows, note, fill and entry handling of the pane.
SchedaProprieta SchedaNodi();

// The selected node's values when exactly one node is selected, blank rows otherwise.
Riempimento RiempiNodi();

// A restraint ticked or cleared, or a temperature chosen: after the confirmation, every selected
// node; the results are invalidated when one is. The view is redrawn in every case.
EsitoProprieta ApplicaNodi(int32_t id, const platform::ValoreProprieta& valore);

}  // namespace editing
