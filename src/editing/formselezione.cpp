#include "editing/formselezione.h"

#include "dialogs/casellenumeriche.h"
#include "dialogs/cornicedialogo.h"
#include "dialogs/elencoreport.h"
#include "platform/qt/qttext.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace editing {

using platform::qt::ToQString;
using platform::qt::ToStdString;

FrmSelLayer::FrmSelLayer(CriterioSelezione Tipo, QWidget* genitore) : QDialog(genitore), tipo_(Tipo)
{
    setWindowTitle(ToQString("Seleziona per " + NomeCriterio(Tipo)));
    auto* layout = new QVBoxLayout(this);
    LstLayer = new QListWidget(this);
    LstLayer->setSelectionMode(QAbstractItemView::MultiSelection);
    for (const std::string& voce : VociSelezione(Tipo))
        LstLayer->addItem(ToQString(voce));
    layout->addWidget(LstLayer);
    auto* scelta = new QHBoxLayout;
    CmdTutto = dialogs::Pulsante("CmdTutto", QStringLiteral("Tutti"), this);
    CmdNessuno = dialogs::Pulsante("CmdNessuno", QStringLiteral("Nessuno"), this);
    scelta->addWidget(CmdTutto);
    scelta->addWidget(CmdNessuno);
    layout->addLayout(scelta);
    CmdDeseleziona = dialogs::Pulsante("CmdDeseleziona", QStringLiteral("DeSeleziona "), this);
    CmdSeleziona = dialogs::Pulsante("CmdSeleziona", QStringLiteral("Seleziona "), this);
    CmdAnnulla = dialogs::Pulsante("CmdAnnulla", QStringLiteral("Esci"), this);
    for (QPushButton* pulsante : {CmdDeseleziona, CmdSeleziona, CmdAnnulla})
        layout->addWidget(pulsante);
    connect(CmdTutto, &QPushButton::clicked, LstLayer, &QListWidget::selectAll);
    connect(CmdNessuno, &QPushButton::clicked, LstLayer, &QListWidget::clearSelection);
    connect(CmdSeleziona, &QPushButton::clicked, this, [this] { Applica(true); });
    connect(CmdDeseleziona, &QPushButton::clicked, this, [this] { Applica(false); });
    connect(CmdAnnulla, &QPushButton::clicked, this, &QDialog::accept);
    dialogs::PreparaCornice(this, dialogs::Collocazione::AlBordoSinistro, dialogs::Pulsanti::Strumento);
}

void FrmSelLayer::Applica(bool seleziona)
{
    std::vector<std::string> scelte;
    for (int i = 0; i < LstLayer->count(); ++i)
        if (LstLayer->item(i)->isSelected())
            scelte.push_back(ToStdString(LstLayer->item(i)->text()));
    ApplicaSelezione(tipo_, scelte, seleziona);
}

frmselezioneastatxt::frmselezioneastatxt(QWidget* genitore) : QDialog(genitore)
{
    setWindowTitle(QStringLiteral("Selezione singolo panello (numericamente)"));
    auto* griglia = new QGridLayout(this);
    griglia->addWidget(new QLabel(QStringLiteral("Inserisci l'ID del pannello da selezionare = "), this), 0, 0);
    nnodo = dialogs::CasellaNumerica(QStringLiteral("1"), dialogs::FiltroTasti::Intero, false, this);
    nnodo->setAlignment(Qt::AlignCenter);
    griglia->addWidget(nnodo, 0, 1);
    CmdOk = dialogs::Pulsante("CmdOk", QStringLiteral("Ok"), this);
    QPushButton* annulla = dialogs::Pulsante("CmdAnnulla", QStringLiteral("Annulla"), this);
    griglia->addWidget(CmdOk, 1, 0);
    griglia->addWidget(annulla, 1, 1);
    connect(CmdOk, &QPushButton::clicked, this, [this] {
        if (!SelezionaPannelloPerChiave(ToStdString(nnodo->text()))) {
            dialogs::SegnaErrata(nnodo);
            return;
        }
        dialogs::SegnaCorretta(nnodo);
        accept();
    });
    connect(annulla, &QPushButton::clicked, this, &QDialog::reject);
    dialogs::PreparaCornice(this, dialogs::Collocazione::AlQuarto);
}

frmListaMuri::frmListaMuri(QWidget* genitore) : QDialog(genitore)
{
    setWindowTitle(QStringLiteral("Lista Muri che compongono la strutttura"));
    auto* layout = new QVBoxLayout(this);
    lstMuri = dialogs::ElencoReport({{QString::fromUtf8("N° Quota"), 1764},
                                     {QStringLiteral("Quota (cm)"), 1764},
                                     {QStringLiteral("ID Pannello"), 1764},
                                     {QStringLiteral("Nodo INI"), 1764},
                                     {QStringLiteral("Nodo FIN"), 1764},
                                     {QStringLiteral("Spessore (cm)"), 2470},
                                     {QStringLiteral("Materiale"), 3528},
                                     {QStringLiteral("L (cm)"), 1764},
                                     {QStringLiteral("Disass. (cm)"), 2117, Qt::AlignRight}},
                                    this);
    const auto righe = RigheListaMuri();
    for (const auto& riga : righe)
        dialogs::AggiungiRiga(lstMuri, riga);
    lstMuri->setMinimumSize(900, 360);
    layout->addWidget(lstMuri);
    lblaste = new QLabel(QStringLiteral("I muri all'interno della struttura sono: %1").arg(righe.size()), this);
    layout->addWidget(lblaste);
    auto* fondo = new QHBoxLayout;
    xpChkVediPannelli = new QCheckBox(QStringLiteral("Vedi il pannello selezionato in uscita"), this);
    fondo->addWidget(xpChkVediPannelli, 1);
    fondo->addWidget(dialogs::PulsanteAiuto(dialogs::AiutoPannelli, this));
    xpCmd1 = dialogs::Pulsante("xpCmd1", QStringLiteral("Esci"), this);
    fondo->addWidget(xpCmd1);
    layout->addLayout(fondo);
    connect(xpCmd1, &QPushButton::clicked, this, [this] {
        if (xpChkVediPannelli->isChecked() && dialogs::RigaScelta(lstMuri) >= 0)
            SelezionaRigaListaMuri(dialogs::RigaScelta(lstMuri));
        accept();
    });
    dialogs::PreparaCornice(this, dialogs::Collocazione::AlCentro);
}

}  // namespace editing
