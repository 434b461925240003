// The fills of the property panes from the current selection: the main window calls both on
// every key press, the 3-D view the panel pane's after a click that changes the selection.
#pragma once

namespace GestionePanel {

// The node pane: the one selected node, or blank rows.
void AggiornaProprietaNodo();
// The panel pane: its material and storey lists, and the one selected panel or blank rows.
void AggiornaProprietaPannello();

}  // namespace GestionePanel
