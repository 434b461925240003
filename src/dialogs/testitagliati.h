// The captions of a window that their controls cut: the text drawn in its control's font against
// the room the control gives it.
#pragma once

#include <QString>

#include <vector>

class QHeaderView;
class QWidget;

namespace dialogs {

struct TestoTagliato {
    QWidget* controllo;  // the label, button, frame, tab bar, column head or list
    QString testo;
    int mancano;               // pixels the text lacks
    int colonna = -1;          // the list column that holds it, if any
};

// The texts of `finestra` and of its visible controls that their controls cut: labels, buttons,
// check and option boxes, frame titles, tabs, column heads, and the cells and the values shown in
// the rows a list has in view.
std::vector<TestoTagliato> TestiTagliati(QWidget* finestra);

// Whether `controllo` sits in a list, as the value boxes of a property pane's rows do.
bool InUnElenco(const QWidget& controllo);

// The room the head of `colonna` asks of the style: its text in the font it is drawn with (the
// model's or the head's own), its picture and their margins.
int LarghezzaTestata(const QHeaderView& testata, int colonna);

// Columns wider than the list's room by more than the last of them, or a list of a window that
// widens for its lists as far as the screen allows: the list is meant to scroll, and its last
// column lying behind the edge cuts nothing.
bool ScorreComunque(const QHeaderView& testata);

}  // namespace dialogs
