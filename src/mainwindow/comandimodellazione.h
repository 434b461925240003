// The commands of the Nodi, Pannelli and Carichi menus whose dialogs and decisions the editing
// subsystem holds: each identifier registered with its handler.
#pragma once

#include "editing/comandimodello.h"
#include "mainwindow/dispatcher.h"

class QWidget;

namespace comandimodellazione {

// The dialogs open over `finestra`; the panel tools open `mancanti` for what they miss.
void Registra(Dispatcher& dispatcher, QWidget* finestra, const editing::DialoghiMancanti& mancanti);

}  // namespace comandimodellazione
