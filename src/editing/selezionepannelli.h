// Selecting panels by storey level, material or thickness, by key, and from the panel list.
// Only the panels' Sel flag changes.
#pragma once

#include <string>
#include <vector>

namespace editing {

enum class CriterioSelezione { Quota, Materiale, Spessore };

// "QUOTA", "MATERIALE" or "SPESSORE", as the caption names it.
std::string NomeCriterio(CriterioSelezione criterio);

// The entries of the list: storey levels, project materials, or the distinct thicknesses in order
// of first appearance.
std::vector<std::string> VociSelezione(CriterioSelezione criterio);

// Every panel matching one of `scelte` gets Sel = `seleziona`; the scene is redrawn.
void ApplicaSelezione(CriterioSelezione criterio, const std::vector<std::string>& scelte, bool seleziona);

// The panel keyed exactly `chiave` is selected; false when none is.
bool SelezionaPannelloPerChiave(const std::string& chiave);

// One row per panel: storey position, level, key, ini, fin, thickness, material, length, offset.
std::vector<std::vector<std::string>> RigheListaMuri();

// The panel of row `riga` (from 0) of the list is added to the selection.
void SelezionaRigaListaMuri(int riga);

}  // namespace editing
