#include "results/grigliacolonnafissa.h"

#include "platform/qt/connetti.h"

#include <QHeaderView>
#include <QScrollBar>

#include <algorithm>

namespace risultati {

using platform::qt::Connetti;

GrigliaColonnaFissa::GrigliaColonnaFissa(int righe, int colonne, QWidget* parent)
    : QTableWidget(righe, colonne, parent), fissa_(new QTableView(this))
{
    fissa_->setObjectName(QStringLiteral("ColonnaFissa"));
    fissa_->setModel(model());
    fissa_->setFocusPolicy(Qt::NoFocus);
    fissa_->setSelectionMode(QAbstractItemView::NoSelection);
    fissa_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    fissa_->setFrameShape(QFrame::NoFrame);
    fissa_->verticalHeader()->hide();
    fissa_->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    fissa_->horizontalHeader()->setStretchLastSection(false);
    fissa_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    fissa_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    for (int colonna = 1; colonna < colonne; ++colonna)
        fissa_->setColumnHidden(colonna, true);
    fissa_->setVisible(colonne > 0);
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->setVisible(colonne > 0);
    // Column 0 wider in the fixed view (a label fitted there): the room beside it follows.
    Connetti(fissa_->horizontalHeader(), &QHeaderView::sectionResized, this, [this](int colonna, int, int larghezza) {
        if (colonna == 0) {
            verticalHeader()->setFixedWidth(larghezza);
            Colloca();
        }
    });
    Connetti(verticalHeader(), &QHeaderView::sectionResized, this,
             [this](int riga, int, int altezza) { fissa_->setRowHeight(riga, altezza); });
    Connetti(verticalScrollBar(), &QScrollBar::valueChanged, fissa_->verticalScrollBar(), &QScrollBar::setValue);
    Connetti(fissa_->verticalScrollBar(), &QScrollBar::valueChanged, verticalScrollBar(), &QScrollBar::setValue);
}

void GrigliaColonnaFissa::AllineaColonnaFissa()
{
    fissa_->verticalHeader()->setDefaultSectionSize(verticalHeader()->defaultSectionSize());
    for (int riga = 0; riga < rowCount(); ++riga)
        fissa_->setRowHeight(riga, rowHeight(riga));
    if (columnCount() > 0) {
        larghezza_ = columnWidth(0);
        fissa_->setColumnWidth(0, larghezza_);
        verticalHeader()->setFixedWidth(larghezza_);
        setColumnHidden(0, true);
    }
    Colloca();
}

void GrigliaColonnaFissa::updateGeometries()
{
    // The heads as tall as column 0's needs too: a grid whose only column is the fixed one has
    // no head of its own to measure.
    horizontalHeader()->setMinimumHeight(fissa_->horizontalHeader()->sizeHint().height());
    QTableWidget::updateGeometries();
    Colloca();
}

// Over the row heads and the corner above them, down to the horizontal scroll bar; alone in its
// grid, no wider than the room inside the frame.
void GrigliaColonnaFissa::Colloca()
{
    const int bordo = frameWidth();
    if (columnCount() == 1 && larghezza_ > 0)
        fissa_->setColumnWidth(0, std::min(larghezza_, width() - 2 * bordo));
    fissa_->horizontalHeader()->setFixedHeight(horizontalHeader()->height());
    fissa_->setGeometry(bordo, bordo, verticalHeader()->width(), horizontalHeader()->height() + viewport()->height());
}

}  // namespace risultati
