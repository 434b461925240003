// A list view in report view, as the program's list windows show their rows: fixed columns
// with a header, width (twips, as the forms are laid out) and alignment, whole-row selection;
// a right-aligned cell keeps a gap before a next cell aligned otherwise.
#pragma once

#include <QString>

#include <functional>
#include <optional>
#include <string>
#include <vector>

class QTreeWidget;
class QTreeWidgetItem;
class QWidget;

namespace dialogs {

struct ColonnaElenco {
    QString intestazione;
    int larghezzaTwip = 1000;
    Qt::Alignment allineamento = Qt::AlignLeft;
};

QTreeWidget* ElencoReport(const std::vector<ColonnaElenco>& colonne, QWidget* genitore);

// Appends a row of texts (column 0 first); bold when asked.
QTreeWidgetItem* AggiungiRiga(QTreeWidget* elenco, const std::vector<std::string>& testi, bool grassetto = false);
// Rewrites the texts of a row.
void ScriviRiga(QTreeWidgetItem* riga, const std::vector<std::string>& testi);

// The 0-based position of the selected row; -1 when none.
int RigaScelta(QTreeWidget* elenco);

// The row that becomes current is selected alone, the first row the list makes current as it
// takes the keyboard included: a list whose commands act on the selected row acts on the row
// the keyboard is on, and shows it.
void SceltaSegueCorrente(QTreeWidget* elenco);

// Refills the list with the rows, keeping the selected position where it still exists.
void RiempiElenco(QTreeWidget* elenco, const std::vector<std::vector<std::string>>& righe, bool grassetto = false);

// The selected row once the user answered Yes to `domanda(riga)` (Yes/No, question icon);
// none without a selected row or on No.
std::optional<int> RigaDaEliminare(QTreeWidget* elenco, const std::function<std::string(int)>& domanda);

}  // namespace dialogs
