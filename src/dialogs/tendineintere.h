// The drop-down of every list of the program shows its entries whole: it opens as wide as its
// widest entry needs, however narrow the list itself, up to the width of the screen.
#pragma once

class QApplication;
class QComboBox;

namespace dialogs {

// The width the drop-down of `elenco` needs to show every entry whole: the widest entry as the
// drop-down draws it, its frame, and its scroll bar where it has more entries than it shows at once.
int LarghezzaTendina(const QComboBox& elenco);

// Every list of the program, from its first showing on, keeps its drop-down at least as wide as
// LarghezzaTendina, up to the free width of its screen, as its entries, font and style change.
void TendineIntere(QApplication& applicazione);

}  // namespace dialogs
