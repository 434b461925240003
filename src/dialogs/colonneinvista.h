// The columns of a list shown whole: a list scrolls sideways by whole columns and draws no column
// in part, and a window opens wide enough for its lists' columns.
#pragma once

class QAbstractItemView;
class QHeaderView;
class QWidget;

namespace dialogs {

// The column heads of a table or a tree; none for another list.
QHeaderView* TestataColonne(QAbstractItemView& elenco);

// Makes `elenco` scroll sideways by whole columns, the first column in view starting at the
// view's left edge, and draw only the columns, with their heads, that lie whole in its view.
void MostraColonneIntere(QAbstractItemView& elenco);

// Whether `finestra` widens for its lists: any window but the main one and its panes, floating
// ones included.
bool SiAllargaPerLeColonne(const QWidget& finestra);

// Marks `finestra` to open at the size it is given: its lists scroll sideways rather than widen
// it, and it can still be enlarged.
void TieniLaMisura(QWidget& finestra);
bool TieneLaMisura(const QWidget& finestra);

// Widens `finestra` so that each of its lists shows every column whole, up to the free screen,
// and keeps its frame on the screen. The first time, the window takes the size it has as its
// smallest and can then be enlarged; afterwards it widens only as far as its columns have grown
// (MancanzaDaColmare). A list placed without a layout widens with it as far as its columns need
// (ListeAllaLarghezza). A window that keeps its size (TieniLaMisura) is only made enlargeable.
// True when the window changed.
bool AllargaPerLeColonne(QWidget& finestra);

// A list placed without a layout in `finestra` takes the width its window now gives it, as far as
// its columns need, never less than its first width.
void ListeAllaLarghezza(QWidget& finestra);

}  // namespace dialogs
