// Empty until the editing subsystem brings these routines.
#include "mainwindow/serviziattesi.h"

namespace GestionePanel {
void AggiornaProprietaNodo() {}
void AggiornaProprietaPannello() {}
}  // namespace GestionePanel
