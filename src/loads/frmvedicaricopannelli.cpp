/*
 * Shows which panels carry a base load picked in the load tree. Visualizza turns the tree's
 * current item into a key, has the matching panels selected and redraws the scene. The dialog
 * stays open, so several loads can be looked at in turn.
 */
#include "loads/frmvedicaricopannelli.h"

#include "dialogs/cornicedialogo.h"
#include "loads/alberocarichi.h"
#include "loads/assegnazione.h"
#include "platform/qt/connetti.h"
#include "view3d/schermovista.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

using platform::qt::Connetti;

FrmVediCaricoPannelli::FrmVediCaricoPannelli(QWidget* parent) : QDialog(parent)
{
    setWindowTitle(QStringLiteral("Scelta carico da visualizzare"));
    auto* layout = new QVBoxLayout(this);
    TreeCarichi_ = carichi::AlberoCarichiQt(this);
    layout->addWidget(TreeCarichi_);
    auto* riga = new QHBoxLayout;
    riga->addWidget(dialogs::PulsanteAiuto(dialogs::AiutoCarichi, this));
    riga->addStretch();
    auto* esci = dialogs::Pulsante("CmdNonAssegna", QStringLiteral("Esci"), this);
    riga->addWidget(esci);
    layout->addLayout(riga);
    auto* visualizza = dialogs::Pulsante("CmdAssegna", QStringLiteral("Visualizza (di rosso le caricate)"), this, true);
    layout->addWidget(visualizza);
    Connetti(esci, &QPushButton::clicked, this, &QDialog::reject);
    Connetti(visualizza, &QPushButton::clicked, this, &FrmVediCaricoPannelli::Visualizza);
    dialogs::PreparaCornice(this, dialogs::Collocazione::InAltoASinistra);
}

void FrmVediCaricoPannelli::Visualizza()
{
    // Without a current item that has a key, 0 is passed as the key, so the selection call is made
    // in that case too. It comes before the redraw, which would otherwise show the earlier
    // selection.
    carichi::SelezionaPannelliCaricati(carichi::ChiaveNodo(TreeCarichi_->currentItem()).value_or(0));
    OpenGL::DisegnaScena();
}
