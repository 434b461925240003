// Every caption of a window shown whole in the room its window gives it: the measure of a cut
// text (font metrics against the control's size) and the one rule that fits it, a smaller font.
#pragma once

#include <QString>

#include <vector>

class QApplication;
class QWidget;

namespace dialogs {

struct TestoTagliato {
    QWidget* controllo;  // the label, button, frame, tab bar, column head or list
    QString testo;
    int mancano;               // pixels the text lacks
    int colonna = -1;          // the list column that holds it, if any
};

// The texts of `finestra` and of its visible controls that their controls cut: labels, buttons,
// check and option boxes, frame titles, tabs, column heads, list cells and the values shown
// in a list's rows.
std::vector<TestoTagliato> TestiTagliati(QWidget* finestra);

// Fits every cut text of `finestra`: a list column takes the room its list has to spare (any
// room, in a list that scrolls anyway); any other control, and a column without room, gets a
// smaller font, half a point at a time down to six points, columns that overrun their list
// shrinking with it; the layouts then share the room again, until every text fits.
void AdattaTesti(QWidget* finestra);

// Fits the texts of every window of the program once it is shown.
void AdattaTestiAllaMostra(QApplication& applicazione);

}  // namespace dialogs
