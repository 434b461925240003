// Records of the modal actions on the walls of one line: per mode, and combined over the
// modes with the flexure and shear check of every wall.
#pragma once

#include "modal/forzemodali.h"
#include "modal/lineesetti.h"

#include <vector>

namespace textio {
class RecordWriter;
}

namespace Analisi {

// Appends to the writer of each mode (index k - 1) one record per wall of the line, storeys
// bottom up: mode, storey, panel, wall, line displacement, line force, wall share, shear,
// moment.
void ScriviModiLinea(const LineaSetti& linea, const RisultatiLinea& risultati,
                     std::vector<textio::RecordWriter>& perModo);

// Appends one record per wall of the line, storeys top down: storey, level, panel, wall,
// combined moment and shear, Mu, Vu, "VERIFICA" or "NON VERIFICA", axial force, combined
// displacement. A wall holds when Mu >= moment and Vu >= shear; a negative resistance, or a
// wall without its equivalent static check (Vu written as 0), fails.
void VerificaLinea(const LineaSetti& linea, const RisultatiLinea& risultati,
                   textio::RecordWriter& file);

}  // namespace Analisi
