// Routines of the editing subsystem that the main window calls. They land with that
// subsystem; until then they do nothing.
#pragma once

namespace GestionePanel {
// Refresh the node and panel property panes from the selection.
void AggiornaProprietaNodo();
void AggiornaProprietaPannello();
}  // namespace GestionePanel
