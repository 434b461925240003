/*
 * Shows the storey rows held by GestioneQuote and turns each button into a call on it, followed by
 * Mostra, which rebuilds the list from those rows. Adding and editing go through FrmQuotaNuova,
 * whose row is taken only if "OK" produced one. Positions passed to GestioneQuote count from 1,
 * while the list counts from 0. Closing goes through Chiudi, which can refuse, and leaving by any
 * other way goes through reject.
 */
#include "editing/frmquote.h"

#include "dialogs/cornicedialogo.h"
#include "dialogs/elencoreport.h"
#include "platform/qt/connetti.h"
#include "platform/qt/immagini.h"
#include "platform/qt/qttext.h"

#include <QGridLayout>
#include <QHeaderView>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace editing {

using platform::qt::Connetti;

namespace {

// The texts must follow the column order set in the constructor, because they are placed by
// position.
std::vector<std::string> Testi(const RigaQuota& riga)
{
    return {riga.descrizione, riga.quota, riga.sismico, TestoVedi(riga.vedi), std::to_string(riga.colore),
            riga.tag, riga.solaio, riga.gammaCordolo};
}

}  // namespace

FrmQuote::FrmQuote(std::function<void()> aggiornaListe, QWidget* genitore)
    : QDialog(genitore), aggiornaListe_(std::move(aggiornaListe))
{
    setWindowTitle(QStringLiteral("Gestione QUOTE della struttura"));
    auto* layout = new QVBoxLayout(this);
    auto* attiva = new QHBoxLayout;
    attiva->addWidget(new QLabel(QStringLiteral("La quota attiva è:"), this));
    attiva_ = new QLabel(this);
    dialogs::Grassetto(attiva_);
    attiva->addWidget(attiva_, 1);
    layout->addLayout(attiva);

    elenco_ = dialogs::ElencoReport({{QStringLiteral("Descrizione"), 2100, Qt::AlignLeft},
                                     {QStringLiteral("Quota (cm)"), 1500, Qt::AlignRight},
                                     {QStringLiteral("Sismico"), 1200, Qt::AlignCenter},
                                     {QStringLiteral("Vedi"), 1440, Qt::AlignLeft},
                                     {QStringLiteral("Colore"), 1440, Qt::AlignLeft},
                                     {QStringLiteral("Tag"), 0, Qt::AlignLeft},
                                     {QStringLiteral("Solaio (cm)"), 1440, Qt::AlignLeft},
                                     {QStringLiteral("GammaCordolo (kN/mc)"), 1440, Qt::AlignLeft}},
                                    this);
    // Column 5 is the tag. It is hidden rather than dropped, so the texts from Testi still line up
    // with the columns after it.
    elenco_->setColumnHidden(5, true);
    elenco_->setToolTip(QStringLiteral("Gestione Quote"));
    elenco_->setAccessibleName(QStringLiteral("Quote"));
    layout->addWidget(elenco_);

    // Made in the order they stand, which Tab follows.
    auto* pulsanti = new QGridLayout;
    pulsanti->addWidget(dialogs::PulsanteAiuto(dialogs::AiutoQuote, this), 0, 0);
    QPushButton* nuova = dialogs::Pulsante("xpCmdNuova", QStringLiteral("Nuova"), this);
    QPushButton* modifica = dialogs::Pulsante("xpCmdModifica", QStringLiteral("Modifica"), this);
    QPushButton* elimina = dialogs::Pulsante("xpCmdElimina", QStringLiteral("Elimina"), this);
    QPushButton* rendiAttiva = dialogs::Pulsante("xpCmdAttiva", QStringLiteral("Quota Attiva"), this);
    QPushButton* annulla = dialogs::Pulsante("xpCmdAnnulla", QStringLiteral("Annulla"), this);
    QPushButton* chiudi = dialogs::Pulsante("xpCmdChiudi", QStringLiteral("Chiudi"), this, true);
    pulsanti->addWidget(nuova, 0, 1);
    pulsanti->addWidget(modifica, 0, 2);
    pulsanti->addWidget(elimina, 0, 3);
    pulsanti->addWidget(rendiAttiva, 1, 1);
    pulsanti->addWidget(annulla, 1, 2);
    pulsanti->addWidget(chiudi, 1, 3);
    layout->addLayout(pulsanti);

    Connetti(nuova, &QPushButton::clicked, this, &FrmQuote::Nuova);
    Connetti(modifica, &QPushButton::clicked, this, &FrmQuote::Modifica);
    Connetti(elimina, &QPushButton::clicked, this, [this] {
        // With nothing selected the position is not a valid one, and Elimina itself returns
        // without acting; the same holds for Attiva.
        gestione_.Elimina(Scelta());
        Mostra();
    });
    Connetti(rendiAttiva, &QPushButton::clicked, this, [this] {
        gestione_.Attiva(Scelta());
        Mostra();
    });
    Connetti(annulla, &QPushButton::clicked, this, &FrmQuote::reject);
    // When Chiudi refuses the rows it returns false and the dialog stays open, with the rows as
    // typed, to be corrected.
    Connetti(chiudi, &QPushButton::clicked, this, [this] {
        if (gestione_.Chiudi(aggiornaListe_))
            accept();
    });
    Mostra();
    // The width covers the columns plus the frame on both sides.
    elenco_->setMinimumWidth(elenco_->header()->length() + 2 * elenco_->frameWidth());
    dialogs::PreparaCornice(this, dialogs::Collocazione::AlQuarto);
}

void FrmQuote::reject()
{
    // This comes before the lists are refreshed, because it can drop an active storey that the
    // model does not hold, and the lists should show the settled state.
    gestione_.Annulla();
    // "Elimina" and "Quota Attiva" have acted on the model: the toolbar lists show it.
    if (aggiornaListe_)
        aggiornaListe_();
    QDialog::reject();
}

// The list and the label from the model, the selection kept where it stands.
void FrmQuote::Mostra()
{
    // Read before clear(), which also loses the current item.
    const int scelta = Scelta();
    elenco_->clear();
    for (const RigaQuota& riga : gestione_.Righe())
        dialogs::AggiungiRiga(elenco_, Testi(riga), true)->setIcon(0, platform::qt::ImmagineModulo("riga-quota"));
    const int righe = elenco_->topLevelItemCount();
    // The old position is forced into the new range: with row 5 selected and four rows left, row 4
    // is selected, and a position of 0 becomes row 1. The guard above matters because std::clamp
    // needs its lower bound not to exceed the upper one.
    if (righe > 0)
        elenco_->setCurrentItem(elenco_->topLevelItem(std::clamp(scelta, 1, righe) - 1));
    attiva_->setText(platform::qt::ToQString(gestione_.EtichettaAttiva()));
}

int FrmQuote::Scelta() const
{
    // Turns the list's index into the position GestioneQuote expects; Modifica takes a result
    // below 1 as no selection.
    return dialogs::RigaScelta(elenco_) + 1;
}

void FrmQuote::Nuova()
{
    FrmQuotaNuova dialogo(0, CampiQuota{}, this);
    dialogo.exec();
    // The row itself tells whether "OK" was accepted, so the result of exec() is not needed.
    if (dialogo.Riga()) {
        gestione_.Aggiungi(*dialogo.Riga());
        Mostra();
        // Mostra keeps the earlier selection, so the new row, which Aggiungi puts last, is
        // selected here.
        elenco_->setCurrentItem(elenco_->topLevelItem(elenco_->topLevelItemCount() - 1));
    }
}

void FrmQuote::Modifica()
{
    const int posizione = Scelta();
    if (posizione < 1)
        return;
    const RigaQuota& riga = gestione_.Righe()[posizione - 1];
    // The seismic text becomes a flag: "SI" checks the yes button, and other text checks "NO".
    const CampiQuota campi{riga.quota, riga.sismico == "SI", riga.vedi, riga.colore, riga.solaio, riga.gammaCordolo};
    FrmQuotaNuova dialogo(posizione, campi, this);
    dialogo.exec();
    if (dialogo.Riga()) {
        gestione_.Sostituisci(posizione, *dialogo.Riga());
        Mostra();
    }
}

}  // namespace editing
