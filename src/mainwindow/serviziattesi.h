// Routines of the editing subsystem that the main window calls. They land with that
// subsystem; until then they do nothing.
#pragma once

namespace GestionePanel {
// Refresh the panel property pane from the selection.
void AggiornaProprietaPannello();
}  // namespace GestionePanel
