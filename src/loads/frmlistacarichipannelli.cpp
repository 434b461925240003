/*
 * Shows a table of the panels that carry loads, with one line for each entry of lista_.righe. The
 * list is taken once, when the dialog is built, and the same lista_ serves the table, the count
 * below it and the optional selection on leaving. Esci is the one exit that acts on the check box
 * and redraws the scene.
 */
#include "loads/frmlistacarichipannelli.h"

#include "dialogs/cornicedialogo.h"
#include "dialogs/elencoreport.h"
#include "platform/qt/connetti.h"
#include "textio/numbers.h"
#include "view3d/schermovista.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

using platform::qt::Connetti;

FrmListaCarichiPannelli::FrmListaCarichiPannelli(QWidget* parent)
    : QDialog(parent), lista_(carichi::ListaCarichiPannelli())
{
    setWindowTitle(QStringLiteral("Lista Pannelli Caricati"));
    auto* layout = new QVBoxLayout(this);
    const auto destra = Qt::AlignRight;
    lstPannelli_ = dialogs::ElencoReport({{"Pannello n°", 1000},
                                          {"Carico Tipo n°", 1200},
                                          {"Descrizione", 3000},
                                          {"Caso Carico", 1200, destra},
                                          {"qa/mfa/qv", 1000, destra},
                                          {"alfa(a)", 1000, destra},
                                          {"qb", 1000, destra},
                                          {"alfa(b)", 1000, destra},
                                          {"Ecc", 1440}},
                                         this);
    lstPannelli_->setAccessibleName(QStringLiteral("Pannelli caricati"));
    lstPannelli_->setMinimumSize(577, 389);
    for (const auto& r : lista_.righe) {
        // Four cells come first and r.p is appended after them. The table has nine columns, so r.p
        // has to supply the last five, from "qa/mfa/qv" to "Ecc", in that order.
        std::vector<std::string> testi = {r.pannello, textio::IntegerToText(r.chiave), r.descr, r.caso};
        testi.insert(testi.end(), r.p.begin(), r.p.end());
        dialogs::AggiungiRiga(lstPannelli_, testi);
    }
    layout->addWidget(lstPannelli_);
    auto* riga = new QHBoxLayout;
    // The count is made from lista_.pannelli and not from the number of lines in the table.
    lblaste_ = new QLabel(QString::fromStdString(carichi::TestoConteggio(lista_.pannelli)), this);
    ChkSeleziona_ = new QCheckBox(QStringLiteral("Seleziona i Pannelli caricati in uscita"), this);
    riga->addWidget(lblaste_);
    riga->addStretch();
    riga->addWidget(ChkSeleziona_);
    layout->addLayout(riga);
    auto* pulsanti = new QHBoxLayout;
    pulsanti->addWidget(dialogs::PulsanteAiuto(dialogs::AiutoCarichi, this));
    pulsanti->addStretch();
    auto* esci = dialogs::Pulsante("CmdEsci", QStringLiteral("Esci"), this);
    pulsanti->addWidget(esci);
    layout->addLayout(pulsanti);
    Connetti(esci, &QPushButton::clicked, this, &FrmListaCarichiPannelli::Esci);
    dialogs::PreparaCornice(this, dialogs::Collocazione::AlCentro);
}

// Connected to the button alone: Esc and the close box end in QDialog::reject, which neither
// selects the panels nor redraws.
void FrmListaCarichiPannelli::Esci()
{
    if (ChkSeleziona_->isChecked())
        carichi::SelezionaPannelliElencati(lista_);
    // Comes after the selection so that the redrawn scene can show it, and runs even when the box
    // is not ticked.
    OpenGL::DisegnaScena();
    accept();
}
