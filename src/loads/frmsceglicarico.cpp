/*
 * Runs the assignment of a base load from the load tree to the panels. Choosing a node calls
 * ScegliNodo, which decides which controls are usable; Assegna then reads the tree and the width
 * box afresh, so nothing is remembered between the two. Assegna settles the width first and the
 * eccentricity sign second, the latter through a modal FrmEccSolaio, and calls
 * carichi::AssegnaCarico last, so an early return assigns nothing. The dialog stays open after an
 * assignment, ready for another load.
 */
#include "loads/frmsceglicarico.h"

#include "dialogs/casellenumeriche.h"
#include "dialogs/cornicedialogo.h"
#include "dialogs/rigaetichettata.h"
#include "dialogs/sceltacomeclic.h"
#include "loads/alberocarichi.h"
#include "loads/assegnazione.h"
#include "model/carichi.h"
#include "platform/qt/connetti.h"
#include "platform/qt/immagini.h"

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

FrmScegliCarico::FrmScegliCarico(QWidget* parent) : QDialog(parent)
{
    setWindowTitle(QStringLiteral("Scelta carico da assegnare"));
    auto* layout = new QVBoxLayout(this);
    TreeCarichi_ = carichi::AlberoCarichiQt(this);
    layout->addWidget(TreeCarichi_);
    auto* riquadro = new QGroupBox(this);
    auto* riga = new QHBoxLayout(riquadro);
    TxtIncidenza_ = dialogs::CasellaNumerica(QStringLiteral("100"), dialogs::FiltroTasti::DecimaleSenzaSegno, riquadro);
    riga->addWidget(dialogs::EtichettaDi(QStringLiteral("Incidenza solaio"), TxtIncidenza_));
    TxtIncidenza_->setAlignment(Qt::AlignCenter);
    // The box starts disabled; ScegliNodo enables it once a floor load that needs a width is
    // chosen.
    TxtIncidenza_->setEnabled(false);
    riga->addWidget(TxtIncidenza_);
    riga->addWidget(new QLabel(QStringLiteral("cm"), riquadro));
    layout->addWidget(riquadro);
    auto* pulsanti = new QHBoxLayout;
    pulsanti->addWidget(dialogs::PulsanteAiuto(dialogs::AiutoCarichi, this));
    CmdAssegna_ = dialogs::Pulsante("CmdAssegna", QStringLiteral("Assegna"), this, true);
    CmdAssegna_->setEnabled(false);
    auto* esci = dialogs::Pulsante("CmdNonAssegna", QStringLiteral("Esci senza Assegnare"), this);
    pulsanti->addWidget(CmdAssegna_);
    pulsanti->addWidget(esci);
    layout->addLayout(pulsanti);
    dialogs::SceltaComeClic(TreeCarichi_, [this](QTreeWidgetItem* nodo) { ScegliNodo(nodo); });
    Connetti(CmdAssegna_, &QPushButton::clicked, this, &FrmScegliCarico::Assegna);
    // Leaving only closes the dialog: loads assigned by earlier clicks are not taken back.
    Connetti(esci, &QPushButton::clicked, this, &QDialog::reject);
    dialogs::PreparaCornice(this, dialogs::Collocazione::AlQuarto);
}

// A node without a key cannot be assigned, so it disables the button and ends here. The width box
// matters only to loads for which SolaioConLarghezza holds; Assegna does not read it for the
// others.
void FrmScegliCarico::ScegliNodo(QTreeWidgetItem* nodo)
{
    const auto chiave = carichi::ChiaveNodo(nodo);
    CmdAssegna_->setEnabled(chiave.has_value());
    if (!chiave)
        return;
    const Ccarico* carico = carichi::CaricoBase(*chiave);
    if (carico && carichi::SolaioConLarghezza(*carico))
        TxtIncidenza_->setEnabled(true);
}

void FrmScegliCarico::Assegna()
{
    const auto chiave = carichi::ChiaveNodo(TreeCarichi_->currentItem());
    const Ccarico* carico = chiave ? carichi::CaricoBase(*chiave) : nullptr;
    // Covers both a current item without a key and a key for which no base load is found.
    if (!carico)
        return;
    // Loads that take no width are passed on with 1.
    float larghezza = 1;
    if (carichi::SolaioConLarghezza(*carico)) {
        // Text that gives no width marks the box and stops before the sign is asked; the dialog
        // stays open for a correction.
        const auto letta = carichi::LeggiLarghezza(TxtIncidenza_->text().toStdString());
        if (!letta) {
            dialogs::SegnaErrata(TxtIncidenza_);
            return;
        }
        dialogs::SegnaCorretta(TxtIncidenza_);
        larghezza = *letta;
    }
    // 0 goes to AssegnaCarico when the load asks no sign; otherwise it becomes +1 or -1 from the
    // dialog.
    float segno = 0;
    if (carichi::ChiedeSegno(*carico)) {
        FrmEccSolaio domanda(this);
        domanda.exec();
        // The test is on the stored sign, not on the result of exec: only the dialog's "Assegna"
        // fills it, so every other way of closing leaves it empty and cancels the assignment.
        if (!domanda.Segno())
            return;
        segno = *domanda.Segno();
    }
    carichi::AssegnaCarico(*carico, segno, larghezza);
}

FrmEccSolaio::FrmEccSolaio(QWidget* parent) : QDialog(parent)
{
    setWindowTitle(QStringLiteral("Eccentricità dei carichi verticali"));
    auto* layout = new QVBoxLayout(this);
    auto* spiegazione = new QLabel(QStringLiteral("L'eccentricità d2 dovuta al carico verticale è definito positivo se da "
                                                  "luogo a momento con verso orario."),
                                   this);
    spiegazione->setWordWrap(true);
    spiegazione->setStyleSheet(QStringLiteral("color: #2b6cb8"));
    layout->addWidget(spiegazione);
    auto* schizzo = platform::qt::FiguraModulo("eccentricita", QSize(240, 160), this);
    schizzo->setAlignment(Qt::AlignCenter);
    layout->addWidget(schizzo);
    auto* basso = new QHBoxLayout;
    auto* opzioni = new QVBoxLayout;
    xpOpt1_ = new QRadioButton(QStringLiteral("Eccentricità positiva"), this);
    xpOpt2_ = new QRadioButton(QStringLiteral("Eccentricità negativa"), this);
    // One option is checked from the start, so "Assegna" has a definite answer even when the user
    // touches neither button.
    xpOpt1_->setChecked(true);
    opzioni->addWidget(xpOpt1_);
    opzioni->addWidget(xpOpt2_);
    basso->addLayout(opzioni);
    auto* pulsanti = new QVBoxLayout;
    auto* esci = dialogs::Pulsante("xpCmdEsci", QStringLiteral("Esci senza Assegnare"), this);
    xpCmdAssegna_ = dialogs::Pulsante("xpCmdAssegna", QStringLiteral("Assegna"), this, true);
    pulsanti->addWidget(esci);
    pulsanti->addWidget(xpCmdAssegna_);
    basso->addLayout(pulsanti);
    layout->addLayout(basso);
    Connetti(esci, &QPushButton::clicked, this, &QDialog::reject);
    Connetti(xpCmdAssegna_, &QPushButton::clicked, this, [this] {
        // The sign is stored before accept() ends the modal loop, because the caller reads Segno()
        // as soon as exec returns. Testing the negative button alone is enough: it gives -1,
        // anything else gives 1.
        segno_ = xpOpt2_->isChecked() ? -1.f : 1.f;
        accept();
    });
    dialogs::PreparaCornice(this, dialogs::Collocazione::AlQuarto);
}
