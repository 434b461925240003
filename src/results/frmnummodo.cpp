/*
 * Lets the user type a vibration mode and opens the matching displacement table. The constructor
 * counts the available modes once, shows the count and keeps it as the limit handed to ScegliModo
 * at each press of "Visualizza". The outcome of that call decides whether the field is marked
 * wrong, nothing happens, or the table opens through the callback. The kind given at construction
 * selects both the files counted and the table opened.
 */
#include "results/frmnummodo.h"

#include "dialogs/casellenumeriche.h"
#include "dialogs/twip.h"
#include "platform/qt/connetti.h"
#include "platform/qt/larghezzatitolo.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <algorithm>

namespace risultati {

using platform::qt::Connetti;

// apriTabella must hold a callable: Visualizza invokes it without a test, and an empty
// std::function throws when called. The count is not refreshed while the dialog lives.
FrmNumModo::FrmNumModo(MarcaModo marca, ApriTabella apriTabella, QWidget* parent)
    : QDialog(parent), marca_(marca), apriTabella_(std::move(apriTabella)), modi_(ModiConFile(marca))
{
    setWindowTitle(QStringLiteral("Insesrisci il Modo di vibrazione"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowCloseButtonHint | Qt::WindowTitleHint);
    auto* griglia = new QGridLayout(this);
    auto* calcolati = new QLabel(QStringLiteral("Numero di modi di pulsazione calcolati  ="), this);
    auto* lbl1 = new QLabel(QString::number(modi_), this);
    lbl1->setObjectName(QStringLiteral("Lbl1"));
    for (QLabel* l : {calcolati, lbl1})
        l->setStyleSheet(QStringLiteral("color: rgb(0, 0, 192);"));
    auto* etichetta = new QLabel(QStringLiteral("Modo n°"), this);
    etichetta->setStyleSheet(QStringLiteral("color: rgb(0, 0, 255);"));
    // Starts at 1, so the first mode can be shown without typing.
    txt1_ = new QLineEdit(QStringLiteral("1"), this);
    txt1_->setObjectName(QStringLiteral("Txt1"));
    dialogs::ApplicaFiltro(txt1_, dialogs::FiltroTasti::LiberoIntero);
    txt1_->setAlignment(Qt::AlignCenter);
    txt1_->setToolTip(QStringLiteral("Inserisci il modo di vibrazione da visualizzare"));
    txt1_->setFixedWidth(dialogs::Pixel(495));
    etichetta->setBuddy(txt1_);
    // Created before "Esci": with no explicit default, QDialog makes its first auto-default button
    // the one Return presses.
    auto* visualizza = new QPushButton(QStringLiteral("Visualizza"), this);
    auto* esci = new QPushButton(QStringLiteral("Esci"), this);
    visualizza->setObjectName(QStringLiteral("Visualizza"));
    esci->setObjectName(QStringLiteral("Esci"));
    // The count follows its caption across the whole width, so the caption has the room.
    auto* conteggio = new QHBoxLayout;
    conteggio->addWidget(calcolati);
    conteggio->addWidget(lbl1);
    conteggio->addStretch();
    griglia->addLayout(conteggio, 0, 0, 1, 2);
    griglia->addWidget(etichetta, 1, 0);
    griglia->addWidget(txt1_, 1, 1);
    // The two buttons as wide as each other: 1935 twips, or what the wider caption needs.
    const int larghezza = std::max({dialogs::Pixel(1935), visualizza->sizeHint().width(), esci->sizeHint().width()});
    auto* pulsanti = new QHBoxLayout;
    for (QPushButton* pulsante : {visualizza, esci}) {
        pulsante->setFixedWidth(larghezza);
        pulsanti->addWidget(pulsante);
    }
    pulsanti->addStretch();
    griglia->addLayout(pulsanti, 2, 0, 1, 2);
    Connetti(visualizza, &QPushButton::clicked, this, &FrmNumModo::Visualizza);
    Connetti(esci, &QPushButton::clicked, this, &QDialog::reject);
    // The width is what the title needs or the design width, as LarghezzaPerIlTitolo decides, and
    // the window cannot be resized afterwards.
    setFixedSize(platform::qt::LarghezzaPerIlTitolo(*this, dialogs::Pixel(4230)), dialogs::Pixel(2040));
    // Must follow setFixedSize, because it reuses the width and height just set and changes only
    // the position.
    setGeometry(dialogs::Pixel(690), dialogs::Pixel(765), width(), height());
}

void FrmNumModo::Visualizza()
{
    // The text goes over as typed; ScegliModo does the checking against modi_ and the writing.
    switch (ScegliModo(txt1_->text().toStdString(), modi_)) {
    case EsitoModo::Rifiutato:
        // The dialog stays open with the field marked, so the entry can be corrected.
        dialogs::SegnaErrata(txt1_);
        break;
    // No table opens, since the chosen mode was not stored.
    case EsitoModo::NonScritto:
        break;
    case EsitoModo::Scritto:
        dialogs::SegnaCorretta(txt1_);
        // Reached only after the mode is written. Nothing here closes the picker, so another mode
        // can be chosen next.
        apriTabella_(marca_ == MarcaModo::Piani ? FinestraTabella::SpostSLU : FinestraTabella::SpostSettiSLU);
        break;
    }
}

}  // namespace risultati
