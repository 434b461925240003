#include "editing/formcopie.h"

#include "dialogs/casellenumeriche.h"
#include "dialogs/cornicedialogo.h"
#include "dialogs/rigaetichettata.h"
#include "editing/copiepannelli.h"
#include "editing/rigapulsanti.h"
#include "model/globals.h"
#include "model/quote.h"
#include "platform/qt/qttext.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QLineEdit>
#include <QPushButton>

namespace editing {

using platform::qt::ToStdString;

FrmCopiaPannelli::FrmCopiaPannelli(QWidget* genitore) : QDialog(genitore)
{
    setWindowTitle(QStringLiteral("Copia Pannelli"));
    auto* griglia = new QGridLayout(this);
    const auto casella = [this, griglia](const char* etichetta, dialogs::FiltroTasti filtro) {
        QLineEdit* box = dialogs::CasellaNumerica(QString(), filtro, false, this);
        box->setAlignment(Qt::AlignCenter);
        box->setStyleSheet(QStringLiteral("color: blue;"));
        dialogs::RigaEtichettata(griglia, QString::fromUtf8(etichetta), box);
        return box;
    };
    b = casella("n° copie = ", dialogs::FiltroTasti::Conteggio);
    b->setText(QStringLiteral("1"));
    Text1 = casella("Spostamento secondo X (cm) = ", dialogs::FiltroTasti::InteroSenzaInvio);
    Text1->setText(QStringLiteral("0"));
    Text2 = casella("Spostamento secondo Y (cm)= ", dialogs::FiltroTasti::InteroSenzaInvio);
    Text2->setText(QStringLiteral("0"));
    ChkFori = new QCheckBox(QStringLiteral("Copia anche le bucature"), this);
    griglia->addWidget(ChkFori, griglia->rowCount(), 0, 1, 2);
    CmdOk = dialogs::Pulsante("CmdOk", QStringLiteral("Ok"), this, true);
    CmdAnnulla = dialogs::Pulsante("CmdAnnulla", QStringLiteral("Annulla"), this);
    RigaPulsanti(griglia, this, dialogs::AiutoPannelli, {CmdOk, CmdAnnulla});

    connect(CmdOk, &QPushButton::clicked, this, [this] {
        const LetturaCopiaPannelli lettura = LeggiCopiaPannelli(ToStdString(b->text()), ToStdString(Text1->text()),
                                                                ToStdString(Text2->text()), ChkFori->isChecked());
        dialogs::MostraEsito({b, Text1, Text2}, lettura.caselle);
        if (!lettura.caselle.Valide())
            return;
        setCursor(Qt::WaitCursor);
        EseguiCopiaPannelli(lettura.copia);
        unsetCursor();
        accept();
    });
    connect(CmdAnnulla, &QPushButton::clicked, this, &QDialog::reject);
    dialogs::PreparaCornice(this, dialogs::Collocazione::AlQuarto);
}

FrmCopiaPianodaPiano::FrmCopiaPianodaPiano(QWidget* genitore) : QDialog(genitore)
{
    setWindowTitle(QStringLiteral("Copia Pannelli intero Piano"));
    auto* griglia = new QGridLayout(this);
    const auto lista = [this, griglia](const char* etichetta) {
        auto* elenco = new QComboBox(this);
        for (int32_t i = 1; i <= globals::Required(globals::QuoteEdificio).Count(); ++i)
            elenco->addItem(platform::qt::ToQString(VoceQuota(i)));
        dialogs::RigaEtichettata(griglia, QString::fromUtf8(etichetta), elenco);
        return elenco;
    };
    CmbQuotaP = lista("Quota di Partenza:");
    CmbQuotaA = lista("Quota di Arrivo:");
    ChkFori = new QCheckBox(QStringLiteral("Copia anche le bucature"), this);
    griglia->addWidget(ChkFori, griglia->rowCount(), 0, 1, 2);
    xpCmdOk = dialogs::Pulsante("xpCmdOk", QStringLiteral("OK"), this);
    xpCmd1 = dialogs::Pulsante("xpCmd1", QStringLiteral("Annulla"), this);
    RigaPulsanti(griglia, this, dialogs::AiutoPannelli, {xpCmdOk, xpCmd1});

    connect(xpCmdOk, &QPushButton::clicked, this, [this] {
        if (CopiaPiano(CmbQuotaP->currentIndex() + 1, CmbQuotaA->currentIndex() + 1, ChkFori->isChecked()))
            accept();
    });
    connect(xpCmd1, &QPushButton::clicked, this, &QDialog::reject);
    dialogs::PreparaCornice(this, dialogs::Collocazione::AlQuarto);
}

}  // namespace editing
