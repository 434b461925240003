// The commands of the Nodi, Pannelli and Carichi menus whose dialogs and decisions the editing
// subsystem holds: each identifier registered with its handler.
#pragma once

#include "mainwindow/dispatcher.h"

class QWidget;

namespace comandimodellazione {

// The dialogs open over `finestra`.
void Registra(Dispatcher& dispatcher, QWidget* finestra);

}  // namespace comandimodellazione
