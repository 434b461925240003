// Empty until the editing subsystem brings these routines.
#include "mainwindow/serviziattesi.h"

namespace GestionePanel {
void AggiornaProprietaPannello() {}
}  // namespace GestionePanel
