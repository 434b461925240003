#include "results/frmtabella.h"

#include "dialogs/twip.h"
#include "results/grigliacolonnafissa.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace risultati {
namespace {

QColor Colore24(Colore c) { return QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF); }

Qt::Alignment Allinea(Allineamento a)
{
    switch (a) {
    case Allineamento::Centro: return Qt::AlignCenter;
    case Allineamento::Destra: return Qt::AlignRight | Qt::AlignVCenter;
    case Allineamento::Sinistra: break;
    }
    return Qt::AlignLeft | Qt::AlignVCenter;
}

QTableWidgetItem* Voce(const Cella& cella, Qt::Alignment allineamento)
{
    auto* voce = new QTableWidgetItem(QString::fromStdString(cella.testo));
    voce->setTextAlignment(allineamento);
    if (cella.sfondo)
        voce->setBackground(Colore24(*cella.sfondo));
    if (cella.grassetto) {
        QFont font = voce->font();
        font.setBold(true);
        voce->setFont(font);
    }
    return voce;
}

// Row 0 is the grid's header; column 0 takes the header's colour unless it has its own, and
// both stay in place while the grid scrolls.
QTableWidget* Tavola(const Griglia& griglia, QWidget* parent)
{
    auto* tavola =
        new GrigliaColonnaFissa(static_cast<int>(griglia.righe.size()), static_cast<int>(griglia.Colonne()), parent);
    tavola->setEditTriggers(QAbstractItemView::NoEditTriggers);
    tavola->setSelectionMode(QAbstractItemView::NoSelection);
    tavola->setFocusPolicy(Qt::NoFocus);
    tavola->verticalHeader()->hide();
    tavola->verticalHeader()->setDefaultSectionSize(tavola->fontMetrics().height() + 4);
    for (std::size_t c = 0; c < griglia.Colonne(); ++c) {
        const int colonna = static_cast<int>(c);
        tavola->setHorizontalHeaderItem(colonna, Voce(griglia.intestazione[c], Qt::AlignCenter));
        for (std::size_t r = 0; r < griglia.righe.size(); ++r) {
            QTableWidgetItem* voce = Voce(griglia.righe[r][c], Allinea(griglia.allineamenti[c]));
            if (c == 0 && !griglia.righe[r][c].sfondo)
                voce->setBackground(tavola->palette().button());
            tavola->setItem(static_cast<int>(r), colonna, voce);
        }
    }
    tavola->resizeColumnsToContents();
    tavola->AllineaColonnaFissa();
    return tavola;
}

// A dark blue label in the window's font: a note.
QLabel* Nota(const std::string& testo, QWidget* parent)
{
    auto* etichetta = new QLabel(QString::fromStdString(testo), parent);
    etichetta->setStyleSheet(QStringLiteral("color: rgb(0, 0, 128);"));
    return etichetta;
}

// A heading: 12-point bold.
QLabel* Titolo(const std::string& testo, QWidget* parent)
{
    QLabel* etichetta = Nota(testo, parent);
    QFont font = etichetta->font();
    font.setBold(true);
    font.setPointSize(12);
    etichetta->setFont(font);
    return etichetta;
}

}  // namespace

FrmTabella::FrmTabella(const Tabella& tabella, MostraNota mostraNota, QWidget* parent) : QDialog(parent)
{
    setWindowTitle(QString::fromStdString(tabella.titolo));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowCloseButtonHint | Qt::WindowTitleHint);
    auto* colonna = new QVBoxLayout(this);
    for (const Didascalia& didascalia : tabella.didascalie)
        colonna->addWidget(didascalia.nota ? Nota(didascalia.testo, this) : Titolo(didascalia.testo, this));
    int griglia = 0;
    for (const Riquadro& riquadro : tabella.griglie) {
        if (!riquadro.titolo.empty())
            colonna->addWidget(Titolo(riquadro.titolo, this));
        QTableWidget* tavola = Tavola(riquadro.griglia, this);
        tavola->setObjectName(QStringLiteral("MSHFlexGrid%1").arg(++griglia));
        colonna->addWidget(tavola, 1);
    }
    auto* pulsanti = new QHBoxLayout;
    auto* ok = new QPushButton(QStringLiteral("OK"), this);
    ok->setObjectName(QStringLiteral("xpCmd1"));
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    pulsanti->addWidget(ok);
    if (tabella.nota) {
        auto* aiuto = new QPushButton(QStringLiteral("?"), this);
        aiuto->setObjectName(QStringLiteral("xpCmdAiuto"));
        connect(aiuto, &QPushButton::clicked, this, [nota = *tabella.nota, mostraNota] { mostraNota(nota); });
        pulsanti->addWidget(aiuto);
    }
    pulsanti->addStretch();
    colonna->addLayout(pulsanti);
    setFixedSize(dialogs::Pixel(tabella.larghezza), dialogs::Pixel(tabella.altezza));
    if (tabella.posizione)
        setGeometry(dialogs::Pixel(tabella.posizione->sinistra), dialogs::Pixel(tabella.posizione->alto), width(),
                    height());
}

}  // namespace risultati
