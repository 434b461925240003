#include "editing/frminspannellonum.h"

#include "dialogs/casellenumeriche.h"
#include "dialogs/cornicedialogo.h"
#include "dialogs/rigaetichettata.h"
#include "editing/pannellonumerico.h"
#include "editing/rigapulsanti.h"
#include "model/globals.h"
#include "platform/qt/immagini.h"
#include "platform/qt/qttext.h"
#include "view3d/schermovista.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace editing {

using platform::qt::ToQString;
using platform::qt::ToStdString;

FrmInsPannelloNum::FrmInsPannelloNum(std::function<void()> apriMateriali, QWidget* genitore)
    : QDialog(genitore), apriMateriali_(std::move(apriMateriali))
{
    setWindowTitle(QStringLiteral("Inserimento Pannello Singolo"));
    auto* griglia = new QGridLayout(this);
    const auto casella = [this, griglia](const char* etichetta, const QString& testo) {
        auto* box = new QLineEdit(testo, this);
        dialogs::RigaEtichettata(griglia, QString::fromUtf8(etichetta), box);
        return box;
    };
    const QString giallo = QStringLiteral("background-color: #ffffc0;");
    TxtQuota = casella("Quota di inserimento (Attiva):", ToQString(PreparaPannelloNumerico()));
    TxtQuota->setReadOnly(true);
    TxtQuota->setStyleSheet(giallo + QStringLiteral(" color: blue;"));
    TxtSpess = casella("Spessore pannello (cm):", QString::number(globals::SpessoreAttivo));
    TxtSpess->setStyleSheet(giallo);
    TxtI = casella("Ini", QStringLiteral("1"));
    TxtJ = casella("Fin", QStringLiteral("2"));
    for (QLineEdit* numerica : {TxtSpess, TxtI, TxtJ})
        dialogs::ApplicaFiltro(numerica, dialogs::FiltroTasti::LiberoIntero);
    ChkAggiorna = new QCheckBox(QStringLiteral("Aggiorna vista"), this);
    griglia->addWidget(ChkAggiorna, griglia->rowCount(), 0, 1, 2);
    Schizzo = platform::qt::FiguraModulo("pannello-ini-fin", QSize(240, 120), this);
    griglia->addWidget(Schizzo, griglia->rowCount(), 0, 1, 2);

    CmdOk = dialogs::Pulsante("CmdOk", QStringLiteral("Inserisci"), this);
    CmdEsci = dialogs::Pulsante("CmdEsci", QStringLiteral("Esci senza inserire"), this);
    RigaPulsanti(griglia, this, dialogs::AiutoPannelli, {CmdOk, CmdEsci});
    connect(CmdOk, &QPushButton::clicked, this, &FrmInsPannelloNum::Inserisci);
    connect(CmdEsci, &QPushButton::clicked, this, &QDialog::accept);
    dialogs::PreparaCornice(this, dialogs::Collocazione::AlSesto);
}

void FrmInsPannelloNum::Inserisci()
{
    const EsitoPannelloNumerico esito =
        InserisciPannelloNumerico(ToStdString(TxtSpess->text()), ToStdString(TxtI->text()), ToStdString(TxtJ->text()));
    dialogs::MostraEsito({TxtSpess, TxtI, TxtJ}, esito.caselle);
    if (!esito.caselle.Valide())
        return;
    for (const auto& [box, trovato] : {std::pair{TxtI, esito.nodoI}, std::pair{TxtJ, esito.nodoJ}})
        trovato ? dialogs::SegnaCorretta(box) : dialogs::SegnaErrata(box);
    if (esito.apriMateriali && apriMateriali_)
        apriMateriali_();
    if (!esito.eseguito)
        return;
    TxtI->setText(ToQString(esito.ini));
    TxtJ->setText(ToQString(esito.fin));
    if (ChkAggiorna->isChecked())
        OpenGL::RidisegnaVista();
}

}  // namespace editing
