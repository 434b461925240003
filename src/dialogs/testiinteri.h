// Every caption of a window shown whole in the room its window gives it: the one rule that fits
// a cut text, a smaller font, or more room for a list column.
#pragma once

#include "dialogs/testitagliati.h"

class QApplication;
class QWidget;

namespace dialogs {

// Fits every cut text of `finestra`: a list column takes the room its list has to spare (any
// room, in a list that scrolls anyway); any other control, and a column without room, gets a
// smaller font, half a point at a time down to six points, columns that overrun their list
// shrinking with it; a window other than the main one and its panes widens for its lists'
// columns (AllargaPerLeColonne); the layouts then share the room again, until every text fits.
void AdattaTesti(QWidget* finestra);

// The property that marks a window while its fitting waits for the event loop and runs.
inline constexpr const char* AdattamentoInAttesa = "lapidaraTestiInAttesa";

// Fits the texts of every window of the program once it is shown, whenever a control of it asks
// for room again (not for the fitting's own changes), whenever one of its lists scrolls other
// rows into view, whenever a list's rows are added or changed and whenever a box in a list's row
// shows another value. Every list scrolls sideways by whole columns (MostraColonneIntere), and one
// placed without a layout follows its window's width.
void AdattaTestiAllaMostra(QApplication& applicazione);

}  // namespace dialogs
