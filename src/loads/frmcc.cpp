/*
 * Shows the base loads as a table and lets the user add, change and delete them before they are
 * confirmed. The constructor loads elenco_ from the model, and the button handlers work on that
 * object and then call Riempi, which rebuilds the table from it. Row i of the table is row i of
 * elenco_.Righe(), and every handler that turns a selection into a load relies on this. Chiudi is
 * the one handler here that ends the dialog with accept.
 */
#include "loads/frmcc.h"

#include "dialogs/cornicedialogo.h"
#include "dialogs/elencoreport.h"
#include "dialogs/twip.h"
#include "loads/catalogo.h"
#include "loads/frmcaricononuovo.h"
#include "platform/messageboxes.h"
#include "platform/qt/connetti.h"
#include "platform/qt/immagini.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <algorithm>

using platform::qt::Connetti;

namespace {

std::vector<dialogs::ColonnaElenco> Colonne()
{
    const auto centro = Qt::AlignHCenter;
    return {{"n° Carico", 1200}, {"Descrizione", 3000}, {"Tipo", 600}, {"qa/mfa/mv", 1000},
            {"alfa(a)", 800}, {"qb/mfb", 800}, {"alfa(b)", 800}, {"Ecc. (cm)", 1000}, {"Cod", 1440},
            {"Categoria d'uso", 1400}, {"Azione Variabile", 5000}, {"N. Set Carico", 1440, centro},
            {"Descr. Set Carico", 4000}, {"Caso di Carico", 1440, centro}, {"Tipo Caso di carico", 2500}};
}


}  // namespace

FrmCC::FrmCC(QWidget* parent) : QDialog(parent), elenco_(carichi::ElencoCarichiBase::DaModello())
{
    setWindowTitle(QStringLiteral("Gestione Carichi base da applicare ai pannelli"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(
        QStringLiteral("In questa lista dovranno essere inseriti tutti i carichi base presenti nel progetto."), this));
    lstcc_ = dialogs::ElencoReport(Colonne(), this);
    lstcc_->setToolTip(QStringLiteral("Gestione Carichi Base"));
    lstcc_->setAccessibleName(QStringLiteral("Carichi base"));
    lstcc_->setMinimumSize(625, 213);
    dialogs::SceltaSegueCorrente(lstcc_);
    layout->addWidget(lstcc_);

    auto* pulsanti = new QHBoxLayout;
    pulsanti->addWidget(dialogs::PulsanteAiuto(dialogs::AiutoCarichi, this));
    auto* chiudi = dialogs::Pulsante("CmdChiudi", QStringLiteral("Chiudi"), this, true);
    auto* annulla = dialogs::Pulsante("xpCmdAnnulla", QStringLiteral("Annulla"), this);
    auto* nuovo = dialogs::Pulsante("CmdNuovo", QStringLiteral("Nuovo"), this);
    auto* modifica = dialogs::Pulsante("CmdModifica", QStringLiteral("Modifica "), this);
    auto* elimina = dialogs::Pulsante("CmdElimina", QStringLiteral("Elimina"), this);
    pulsanti->addWidget(chiudi);
    pulsanti->addWidget(annulla);
    pulsanti->addStretch();
    pulsanti->addWidget(nuovo);
    pulsanti->addWidget(modifica);
    pulsanti->addWidget(elimina);
    layout->addLayout(pulsanti);

    Connetti(chiudi, &QPushButton::clicked, this, &FrmCC::Chiudi);
    Connetti(annulla, &QPushButton::clicked, this, &QDialog::reject);
    Connetti(nuovo, &QPushButton::clicked, this, &FrmCC::Nuovo);
    Connetti(modifica, &QPushButton::clicked, this, &FrmCC::Modifica);
    Connetti(elimina, &QPushButton::clicked, this, &FrmCC::Elimina);
    // A double-click goes through the same path as the button: Modifica asks the list for its
    // chosen row and does not use the item the signal carries.
    Connetti(lstcc_, &QTreeWidget::itemDoubleClicked, this, &FrmCC::Modifica);
    Riempi();
    // The list takes what the client area's 4500 twips leave to it.
    const int lista = std::max(lstcc_->minimumHeight(), lstcc_->sizeHint().height());
    // The layout's size hint already contains the list's own height, so hint minus lista is what
    // the other widgets need. With lista 213, a hint of 290 and Pixel(4500) giving 300, the others
    // take 77 and the list gets 223. The sum holds only once every widget is in the layout, so it
    // stays after the buttons are added.
    lstcc_->setMinimumHeight(lista + dialogs::Pixel(4500) - layout->sizeHint().height());
    dialogs::PreparaCornice(this, dialogs::Collocazione::AlQuarto);
}

void FrmCC::Riempi()
{
    std::vector<std::vector<std::string>> righe;
    for (const auto& riga : elenco_.Righe()) {
        const auto colonne = elenco_.Colonne(riga);
        righe.emplace_back(colonne.begin(), colonne.end());
    }
    dialogs::RiempiElenco(lstcc_, righe, true);
    // Icons go on in a second pass because the tree items exist only after RiempiElenco. The index
    // must mean the same load in the tree and in Righe(); a type with an empty icon name leaves
    // its row without one.
    for (int i = 0; i < lstcc_->topLevelItemCount(); ++i)
        if (const auto icona = carichi::IconaTipo(elenco_.Righe()[static_cast<std::size_t>(i)].tipo); !icona.empty())
            lstcc_->topLevelItem(i)->setIcon(0, platform::qt::ImmagineModulo(icona));
}

void FrmCC::Nuovo()
{
    FrmCaricoNuovo editor(elenco_, std::nullopt, this);
    // The result of exec is not looked at: the table is rebuilt from elenco_ either way, so it
    // shows whatever the editor left there.
    editor.exec();
    Riempi();
}

void FrmCC::Modifica()
{
    const int riga = dialogs::RigaScelta(lstcc_);
    if (riga < 0)
        return;
    // The editor gets the load's id, not its position in the table; Nuovo passes nullopt in the
    // same place.
    FrmCaricoNuovo editor(elenco_, elenco_.Righe()[static_cast<std::size_t>(riga)].id, this);
    editor.exec();
    Riempi();
}

void FrmCC::Elimina()
{
    // An empty result means there is no row to delete, and then neither elenco_ nor the table
    // changes.
    if (const auto riga = dialogs::RigaDaEliminare(lstcc_, [this](int r) { return elenco_.DomandaElimina(r); })) {
        elenco_.Elimina(*riga);
        Riempi();
    }
}

void FrmCC::Chiudi()
{
    // The question is asked only when SvuotaApplicazioni returns true. A "no" returns before
    // elenco_.Chiudi(), so the dialog stays open with its rows and the user can still add a load
    // or cancel.
    if (elenco_.SvuotaApplicazioni() &&
        !platform::AskYesNo("Non resta alcun carico base: tutti i carichi assegnati ai pannelli saranno "
                            "eliminati. Vuoi continuare ?"))
        return;
    elenco_.Chiudi();
    accept();
}
