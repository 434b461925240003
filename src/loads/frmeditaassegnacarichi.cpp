/*
 * Edits the loads assigned to the selected panels on a working set of rows, righe_, which is read
 * once at construction. Choosing a row copies its width and sign into the fields below the table,
 * Modifica puts the fields back into that row, and Elimina removes it. Chiudi passes righe_ as a
 * whole to ScriviCarichiPannelli and closes only if no row is refused. Table row i stands for
 * righe_[i] throughout, so the two must change together.
 */
#include "loads/frmeditaassegnacarichi.h"

#include "dialogs/casellenumeriche.h"
#include "dialogs/cornicedialogo.h"
#include "dialogs/elencoreport.h"
#include "dialogs/rigaetichettata.h"
#include "dialogs/sceltacomeclic.h"
#include "loads/assegnazione.h"
#include "platform/messageboxes.h"
#include "platform/qt/connetti.h"
#include "textio/numbers.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTreeWidget>
#include <QVBoxLayout>

using platform::qt::Connetti;

namespace {


}  // namespace

FrmEditaAssegnaCarichi::FrmEditaAssegnaCarichi(QWidget* parent)
    : QDialog(parent), righe_(carichi::RighePannelliSelezionati())
{
    setWindowTitle(QStringLiteral("Modifica o Elimina Carico"));
    auto* layout = new QVBoxLayout(this);
    const auto centro = Qt::AlignHCenter;
    LstEdita_ = dialogs::ElencoReport(
        {{"Descrizione", 4000}, {"Cod.", 700, centro}, {"Eccentricità", 1400, centro}, {"Incidenza solaio (cm)", 2000, centro}},
        this);
    LstEdita_->setToolTip(QStringLiteral("Gestione Carichi Assegnati"));
    LstEdita_->setAccessibleName(QStringLiteral("Carichi assegnati"));
    LstEdita_->setMinimumSize(545, 213);
    layout->addWidget(LstEdita_);
    auto* riquadro = new QGroupBox(this);
    auto* interno = new QVBoxLayout(riquadro);
    auto* rigaLarghezza = new QHBoxLayout;
    TxtIncidenza_ = dialogs::CasellaNumerica(QStringLiteral("1"), dialogs::FiltroTasti::DecimaleSenzaSegno, riquadro);
    rigaLarghezza->addWidget(dialogs::EtichettaDi(
        QStringLiteral("Incidenza Carico (cm) ----------> Attivo solo per carico solaio:"), TxtIncidenza_));
    // Read out without the arrow the label draws.
    TxtIncidenza_->setAccessibleName(QStringLiteral("Incidenza Carico (cm), attivo solo per carico solaio"));
    TxtIncidenza_->setAlignment(Qt::AlignCenter);
    rigaLarghezza->addWidget(TxtIncidenza_);
    interno->addLayout(rigaLarghezza);
    auto* opzioni = new QHBoxLayout;
    xpOpt1_ = new QRadioButton(QStringLiteral("Eccentricità positiva"), riquadro);
    xpOpt2_ = new QRadioButton(QStringLiteral("Eccentricità negativa"), riquadro);
    xpOpt1_->setChecked(true);
    opzioni->addWidget(xpOpt1_);
    opzioni->addWidget(xpOpt2_);
    interno->addLayout(opzioni);
    layout->addWidget(riquadro);
    auto* pulsanti = new QHBoxLayout;
    pulsanti->addWidget(dialogs::PulsanteAiuto(dialogs::AiutoCarichi, this));
    auto* chiudi = dialogs::Pulsante("CmdChiudi", QStringLiteral("Chiudi"), this, true);
    auto* annulla = dialogs::Pulsante("xpCmdAnnulla", QStringLiteral("Annulla"), this);
    CmdModifica_ = dialogs::Pulsante("CmdModifica", QStringLiteral("Modifica "), this);
    CmdElimina_ = dialogs::Pulsante("CmdElimina", QStringLiteral("Elimina"), this);
    pulsanti->addWidget(chiudi);
    pulsanti->addWidget(annulla);
    pulsanti->addStretch();
    pulsanti->addWidget(CmdModifica_);
    pulsanti->addWidget(CmdElimina_);
    layout->addLayout(pulsanti);
    // The item is ignored because ScegliRiga finds the row itself, which also lets Chiudi call it
    // without an item.
    dialogs::SceltaComeClic(LstEdita_, [this](QTreeWidgetItem*) { ScegliRiga(); });
    Connetti(chiudi, &QPushButton::clicked, this, &FrmEditaAssegnaCarichi::Chiudi);
    Connetti(annulla, &QPushButton::clicked, this, &QDialog::reject);
    Connetti(CmdModifica_, &QPushButton::clicked, this, &FrmEditaAssegnaCarichi::Modifica);
    Connetti(CmdElimina_, &QPushButton::clicked, this, &FrmEditaAssegnaCarichi::Elimina);
    Riempi();
    // With no row chosen yet there is nothing to change or delete, so the fields and both buttons
    // start disabled until ScegliRiga enables them.
    AbilitaModifica(false);
    CmdElimina_->setEnabled(false);
    dialogs::PreparaCornice(this, dialogs::Collocazione::AlQuarto);
}

void FrmEditaAssegnaCarichi::Riempi()
{
    LstEdita_->clear();
    // The cells follow the four column headings set in the constructor. Modifica writes the same
    // four for a single row, so a change of columns has to be made in all three places.
    for (const auto& r : righe_)
        dialogs::AggiungiRiga(LstEdita_, {r.descr, textio::IntegerToText(r.chiave), r.segno, r.larghezza});
}

// CmdElimina_ is left out because it follows another rule: deleting needs just a chosen row, while
// these four also need a row whose width may be changed.
void FrmEditaAssegnaCarichi::AbilitaModifica(bool abilita)
{
    // The element type is spelled out because the list mixes pointers to different widget classes,
    // from which no common type would be deduced.
    for (QWidget* w : std::initializer_list<QWidget*>{TxtIncidenza_, xpOpt1_, xpOpt2_, CmdModifica_})
        w->setEnabled(abilita);
}

void FrmEditaAssegnaCarichi::ScegliRiga()
{
    const int riga = dialogs::RigaScelta(LstEdita_);
    if (riga < 0)
        return;
    const auto& r = righe_[static_cast<std::size_t>(riga)];
    CmdElimina_->setEnabled(true);
    TxtIncidenza_->setText(QString::fromStdString(r.larghezza));
    // The row decides whether its fields can be edited, but they are filled in either case. For
    // the sign, the exact text "Negativa" picks the second button and anything else the first.
    AbilitaModifica(carichi::LarghezzaModificabile(r));
    (r.segno == "Negativa" ? xpOpt2_ : xpOpt1_)->setChecked(true);
}

void FrmEditaAssegnaCarichi::Modifica()
{
    const int riga = dialogs::RigaScelta(LstEdita_);
    if (riga < 0)
        return;
    auto& r = righe_[static_cast<std::size_t>(riga)];
    const std::string testo = TxtIncidenza_->text().toStdString();
    // An empty box is accepted and stored as an empty width; any other text must be readable by
    // LeggiLarghezza. On failure the box is marked and the method returns before the row is
    // touched.
    if (!testo.empty() && !carichi::LeggiLarghezza(testo)) {
        dialogs::SegnaErrata(TxtIncidenza_);
        return;
    }
    dialogs::SegnaCorretta(TxtIncidenza_);
    // r is a reference, so this changes righe_ itself. The width stays text, as typed, and is
    // handed on in that form when the dialog closes.
    r.larghezza = testo;
    r.segno = xpOpt2_->isChecked() ? "Negativa" : "Positiva";
    // Rewriting the one line, instead of calling Riempi, keeps the tree's items and with them the
    // current selection.
    dialogs::ScriviRiga(LstEdita_->topLevelItem(riga), {r.descr, textio::IntegerToText(r.chiave), r.segno, r.larghezza});
}

void FrmEditaAssegnaCarichi::Elimina()
{
    const auto riga = dialogs::RigaDaEliminare(LstEdita_, [this](int r) {
        return "Sei sicuro di voler cancellare il carico " + righe_[static_cast<std::size_t>(r)].descr + " ?";
    });
    if (!riga)
        return;
    // Erasing moves the later rows up: with four rows, deleting row 1 turns rows 2 and 3 into 1
    // and 2. The table is rebuilt at once so that its indices match again.
    righe_.erase(righe_.begin() + *riga);
    Riempi();
    // The rebuilt table has new items and the old choice is gone, so the controls return to their
    // state at opening.
    AbilitaModifica(false);
    CmdElimina_->setEnabled(false);
}

void FrmEditaAssegnaCarichi::Chiudi()
{
    // The result is the index of a refused row, or empty on success; row 0 is a real answer, hence
    // the test on the optional and not on its value. What goes in is righe_, so a width typed in
    // the box but not yet taken over with Modifica is not part of it.
    if (const auto errata = carichi::ScriviCarichiPannelli(righe_)) {
        LstEdita_->setCurrentItem(LstEdita_->topLevelItem(*errata));
        // Called directly so that the refused row's width is in the box before the message appears
        // and the box is marked. The dialog then stays open for another try.
        ScegliRiga();
        platform::ShowMessage("Incidenza solaio non valida: " + righe_[static_cast<std::size_t>(*errata)].larghezza,
                              platform::ButtonSet::Ok, platform::Icon::Exclamation);
        dialogs::SegnaErrata(TxtIncidenza_);
        return;
    }
    accept();
}
