/*
 * Builds a tree widget used as a flat table, fills it and reads back the chosen row. The alignment
 * stored in the head ties the parts together: each added row copies it into its cells, where the
 * delegate reads it to decide which cells need a gap. Rows are identified by position, because a
 * refill destroys the items. Deletion here only asks the question and returns the position;
 * removing the row is left to the caller.
 */
#include "dialogs/elencoreport.h"

#include "dialogs/testitagliati.h"
#include "dialogs/twip.h"
#include "platform/messageboxes.h"
#include "platform/qt/connetti.h"

#include <QApplication>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QPainter>
#include <QStyledItemDelegate>
#include <QTreeWidget>

#include <algorithm>

namespace dialogs {

using platform::qt::Connetti;

namespace {

// A cell without an alignment reads as 0, which counts as not right-aligned.
bool ADestra(const QModelIndex& cella)
{
    return (Qt::Alignment::fromInt(cella.data(Qt::TextAlignmentRole).toInt()) & Qt::AlignRight) != 0;
}

// A right-aligned cell beside a next cell that is not keeps two digits' width clear at its right
// edge, so that its number never runs into the next one's text; the row's colours fill the cell
// whole.
class SpazioTraCelle : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* pittore, const QStyleOptionViewItem& opzione, const QModelIndex& cella) const override
    {
        const int spazio = Spazio(opzione, cella);
        if (spazio == 0) {
            QStyledItemDelegate::paint(pittore, opzione, cella);
            return;
        }
        // The cell's background is painted at full width first, and the normal painting then works
        // in the narrowed rectangle. Without the first step the strip at the right edge would miss
        // the row's selection colour.
        QStyleOptionViewItem intera(opzione);
        initStyleOption(&intera, cella);
        const QWidget* elenco = opzione.widget;
        QStyle* stile = elenco ? elenco->style() : QApplication::style();
        stile->drawPrimitive(QStyle::PE_PanelItemViewItem, &intera, pittore, elenco);
        QStyleOptionViewItem ristretta(opzione);
        ristretta.rect.setRight(ristretta.rect.right() - spazio);
        QStyledItemDelegate::paint(pittore, ristretta, cella);
    }

    QSize sizeHint(const QStyleOptionViewItem& opzione, const QModelIndex& cella) const override
    {
        // The same gap as in paint, so that a column sized to its contents still has room for the
        // whole number.
        return QStyledItemDelegate::sizeHint(opzione, cella) + QSize(Spazio(opzione, cella), 0);
    }

private:
    static int Spazio(const QStyleOptionViewItem& opzione, const QModelIndex& cella)
    {
        // The last column has no next cell: the sibling is invalid and no gap is kept.
        const QModelIndex seguente = cella.siblingAtColumn(cella.column() + 1);
        if (!seguente.isValid() || !ADestra(cella) || ADestra(seguente))
            return 0;
        // With digits 7 pixels wide the gap is 14 pixels; it follows the font of the cell.
        return 2 * opzione.fontMetrics.horizontalAdvance(QLatin1Char('0'));
    }
};

}  // namespace

QTreeWidget* ElencoReport(const std::vector<ColonnaElenco>& colonne, QWidget* genitore)
{
    auto* elenco = new QTreeWidget(genitore);
    elenco->setRootIsDecorated(false);
    elenco->setUniformRowHeights(true);
    elenco->setSelectionBehavior(QAbstractItemView::SelectRows);
    elenco->setSelectionMode(QAbstractItemView::SingleSelection);
    // A view does not take ownership of its delegate, so the list is made its parent.
    elenco->setItemDelegate(new SpazioTraCelle(elenco));
    elenco->setColumnCount(static_cast<int>(colonne.size()));
    QStringList intestazioni;
    for (const auto& c : colonne)
        intestazioni << c.intestazione;
    elenco->setHeaderLabels(intestazioni);
    // A column shown is at least as wide as its head.
    for (int i = 0; i < static_cast<int>(colonne.size()); ++i) {
        const int larghezza = Pixel(colonne[static_cast<std::size_t>(i)].larghezzaTwip);
        // A column of width 0 stays at 0 and is not widened to its head, which keeps it out of
        // sight. Otherwise the larger width wins: 40 pixels under a head that needs 55 gives 55.
        elenco->setColumnWidth(i, larghezza > 0 ? std::max(larghezza, LarghezzaTestata(*elenco->header(), i)) : 0);
        elenco->headerItem()->setTextAlignment(i, colonne[static_cast<std::size_t>(i)].allineamento);
    }
    elenco->header()->setStretchLastSection(false);
    return elenco;
}

QTreeWidgetItem* AggiungiRiga(QTreeWidget* elenco, const std::vector<std::string>& testi, bool grassetto)
{
    auto* riga = new QTreeWidgetItem(elenco);
    ScriviRiga(riga, testi);
    for (int i = 0; i < elenco->columnCount(); ++i) {
        // The head must already hold its alignments, as ElencoReport leaves it; bold touches
        // column 0 only.
        riga->setTextAlignment(i, Qt::Alignment::fromInt(elenco->headerItem()->textAlignment(i)));
        if (grassetto && i == 0) {
            QFont carattere = riga->font(0);
            carattere.setBold(true);
            riga->setFont(0, carattere);
        }
    }
    return riga;
}

void ScriviRiga(QTreeWidgetItem* riga, const std::vector<std::string>& testi)
{
    // Cells beyond the end of `testi` keep the text they had.
    for (int i = 0; i < static_cast<int>(testi.size()); ++i)
        riga->setText(i, QString::fromStdString(testi[static_cast<std::size_t>(i)]));
}

int RigaScelta(QTreeWidget* elenco)
{
    // The current item can be unselected, so both conditions are needed before it counts as
    // chosen.
    QTreeWidgetItem* riga = elenco->currentItem();
    return riga && riga->isSelected() ? elenco->indexOfTopLevelItem(riga) : -1;
}

void SceltaSegueCorrente(QTreeWidget* elenco)
{
    QItemSelectionModel* scelta = elenco->selectionModel();
    Connetti(scelta, &QItemSelectionModel::currentChanged, elenco, [scelta](const QModelIndex& corrente) {
        // An invalid index, as when the list loses its last row, selects nothing; a row already
        // selected is left alone.
        if (corrente.isValid() && !scelta->isSelected(corrente))
            scelta->select(corrente, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    });
}

void RiempiElenco(QTreeWidget* elenco, const std::vector<std::vector<std::string>>& righe, bool grassetto)
{
    // Read before clear(), which deletes the items and the selection with them.
    const int scelta = RigaScelta(elenco);
    elenco->clear();
    for (const auto& testi : righe)
        AggiungiRiga(elenco, testi, grassetto);
    // With position 3 chosen and only 3 rows now, 3 is past the end and the old choice is dropped.
    if (scelta >= 0 && scelta < elenco->topLevelItemCount())
        elenco->setCurrentItem(elenco->topLevelItem(scelta));
}

std::optional<int> RigaDaEliminare(QTreeWidget* elenco, const std::function<std::string(int)>& domanda)
{
    const int riga = RigaScelta(elenco);
    // The row is tested first, so `domanda` is never called with -1.
    if (riga < 0 || !platform::AskYesNo(domanda(riga)))
        return std::nullopt;
    return riga;
}

}  // namespace dialogs
