// A control named by the label beside it: a row of a dialog's grid, or a label on its own.
#pragma once

class QGridLayout;
class QLabel;
class QString;
class QWidget;

namespace dialogs {

// A label of `campo`'s parent that names `campo` to a screen reader.
QLabel* EtichettaDi(const QString& etichetta, QWidget* campo);

// Puts the label and the widget on the grid's next row, the label naming the widget to a screen
// reader; returns the row, for what follows on it.
int RigaEtichettata(QGridLayout* griglia, const QString& etichetta, QWidget* widget);

}  // namespace dialogs
