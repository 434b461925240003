#include "results/frmtabella.h"

#include "dialogs/twip.h"
#include "platform/qt/connetti.h"
#include "platform/qt/immagini.h"
#include "platform/qt/larghezzatitolo.h"
#include "results/grigliacolonnafissa.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>


namespace risultati {

using platform::qt::Connetti;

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
    // With columns beside the fixed one it takes the keyboard: the arrows, Home and End move its
    // current cell, and the grid by whole columns; Tab goes on to the next control.
    if (griglia.Colonne() < 2)
        tavola->setFocusPolicy(Qt::NoFocus);
    tavola->setTabKeyNavigation(false);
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
    // Each column as wide as its head and its cells in the grid's own font, the grid scrolling
    // sideways where they pass its edge.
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

QRect Pixel(const Rettangolo& r) { return dialogs::Posto(r.sinistra, r.alto, r.larghezza, r.altezza); }

// A label at its place in the client area, sized to its text.
void Colloca(QLabel* etichetta, const std::optional<Posizione>& posto)
{
    if (!posto)
        return;
    etichetta->move(dialogs::Pixel(posto->sinistra), dialogs::Pixel(posto->alto));
    etichetta->adjustSize();
}

// A sunken horizontal rule of the client area.
void Regola(const Linea& linea, QWidget* parent)
{
    auto* riga = new QFrame(parent);
    riga->setFrameShape(QFrame::HLine);
    riga->setFrameShadow(QFrame::Sunken);
    riga->setGeometry(dialogs::Pixel(linea.da), dialogs::Pixel(linea.alto) - 1,
                      dialogs::Pixel(linea.a) - dialogs::Pixel(linea.da), 2);
}

QPushButton* Aiuto(const Tabella& tabella, QWidget* parent)
{
    auto* aiuto = new QPushButton(parent);
    if (tabella.aiutoFigura) {
        aiuto->setIcon(platform::qt::IconaComando("aiuto"));
        // Read as the "?" of the other tables.
        aiuto->setAccessibleName(QStringLiteral("?"));
    } else {
        aiuto->setText(QStringLiteral("?"));
    }
    aiuto->setObjectName(QStringLiteral("xpCmdAiuto"));
    return aiuto;
}

}  // namespace

FrmTabella::FrmTabella(const Tabella& tabella, MostraNota mostraNota, QWidget* parent) : QDialog(parent)
{
    setWindowTitle(QString::fromStdString(tabella.titolo));
    setWindowFlags(Qt::Dialog | Qt::WindowCloseButtonHint | Qt::WindowTitleHint);
    // Without places of their own, the controls stand in a column, top to bottom.
    QVBoxLayout* colonna = tabella.pulsanti ? nullptr : new QVBoxLayout(this);
    const auto metti = [colonna](QWidget* controllo, int fattore = 0) {
        if (colonna)
            colonna->addWidget(controllo, fattore);
    };
    for (const Didascalia& didascalia : tabella.didascalie) {
        QLabel* etichetta = didascalia.nota ? Nota(didascalia.testo, this) : Titolo(didascalia.testo, this);
        metti(etichetta);
        Colloca(etichetta, didascalia.posto);
    }
    int griglia = 0;
    QWidget* primo = nullptr;  // the first control that takes the keyboard, in the order they stand
    for (const Riquadro& riquadro : tabella.griglie) {
        if (!riquadro.titolo.empty()) {
            QLabel* titolo = Titolo(riquadro.titolo, this);
            metti(titolo);
            Colloca(titolo, riquadro.posto.titolo);
        }
        if (riquadro.posto.linea)
            Regola(*riquadro.posto.linea, this);
        QTableWidget* tavola = Tavola(riquadro.griglia, this);
        tavola->setObjectName(QStringLiteral("MSHFlexGrid%1").arg(++griglia));
        tavola->setAccessibleName(QString::fromStdString(NomeGriglia(tabella, riquadro)));
        metti(tavola, 1);
        if (!primo && tavola->focusPolicy() != Qt::NoFocus)
            primo = tavola;
        if (riquadro.posto.griglia)
            tavola->setGeometry(Pixel(*riquadro.posto.griglia));
    }
    auto* ok = new QPushButton(QStringLiteral("OK"), this);
    ok->setObjectName(QStringLiteral("xpCmd1"));
    // The keyboard starts on the first grid that takes it, above "OK", so that Tab runs the
    // controls as they stand; Return in a grid presses "OK".
    ok->setDefault(true);
    (primo ? primo : ok)->setFocus();
    Connetti(ok, &QPushButton::clicked, this, &QDialog::accept);
    QPushButton* aiuto = tabella.nota ? Aiuto(tabella, this) : nullptr;
    if (aiuto)
        Connetti(aiuto, &QPushButton::clicked, this, [nota = *tabella.nota, mostraNota] { mostraNota(nota); });
    if (colonna) {
        auto* pulsanti = new QHBoxLayout;
        pulsanti->addWidget(ok);
        if (aiuto)
            pulsanti->addWidget(aiuto);
        pulsanti->addStretch();
        colonna->addLayout(pulsanti);
    } else {
        ok->setGeometry(Pixel(tabella.pulsanti->ok));
        if (aiuto && tabella.pulsanti->aiuto)
            aiuto->setGeometry(Pixel(*tabella.pulsanti->aiuto));
    }
    // Its smallest size; once shown it widens for its grids' columns (dialogs::AllargaPerLeColonne).
    setMinimumSize(platform::qt::LarghezzaPerIlTitolo(*this, dialogs::Pixel(tabella.larghezza)),
                   dialogs::Pixel(tabella.altezza));
    resize(minimumSize());
    if (tabella.posizione)
        setGeometry(dialogs::Pixel(tabella.posizione->sinistra), dialogs::Pixel(tabella.posizione->alto), width(),
                    height());
}

}  // namespace risultati
