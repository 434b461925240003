// A row of a dialog's grid: a label in column 0 and the widget it names in column 1.
#pragma once

class QGridLayout;
class QString;
class QWidget;

namespace dialogs {

// Puts the label and the widget on the grid's next row, the label naming the widget to a screen
// reader; returns the row, for what follows on it.
int RigaEtichettata(QGridLayout* griglia, const QString& etichetta, QWidget* widget);

}  // namespace dialogs
