#include "dialogs/casellenumeriche.h"
#include "dialogs/cornicedialogo.h"
#include "dialogs/rigaetichettata.h"
#include "editing/rigapulsanti.h"
#include "editing/frmquote.h"
#include "platform/dialogs.h"
#include "platform/qt/qttext.h"
#include "platform/services.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace editing {

namespace {

// &HBBGGRR as a Qt colour.
QColor ColoreRgb(int32_t colore)
{
    return QColor(colore & 0xFF, (colore >> 8) & 0xFF, (colore >> 16) & 0xFF);
}

}  // namespace

FrmQuotaNuova::FrmQuotaNuova(int modificata, const CampiQuota& campi, QWidget* genitore)
    : QDialog(genitore), modificata_(modificata), colore_(campi.colore)
{
    setWindowTitle(modificata == 0 ? QStringLiteral("Inserimento Nuova Quota")
                                   : QStringLiteral("Modifica della Quota Esistente"));
    auto* griglia = new QGridLayout(this);
    const auto casella = [this, griglia](const char* etichetta, const std::string& testo, const QString& unita) {
        QLineEdit* box = dialogs::CasellaNumerica(platform::qt::ToQString(testo),
                                                  dialogs::FiltroTasti::DecimaleSenzaSegno, false, this);
        const int riga = dialogs::RigaEtichettata(griglia, QString::fromUtf8(etichetta), box);
        if (!unita.isEmpty())
            griglia->addWidget(new QLabel(unita, this), riga, 2);
        return box;
    };
    txte = casella("Nuova Quota (cm):", campi.quota, {});

    griglia->addWidget(new QLabel(QStringLiteral("Piano Sismico:"), this), griglia->rowCount(), 0);
    const int rigaSismico = griglia->rowCount() - 1;
    auto* opzioni = new QHBoxLayout;
    OptSismicoSi = new QRadioButton(QStringLiteral("SI"), this);
    OptSismicoNo = new QRadioButton(QStringLiteral("NO"), this);
    (campi.sismico ? OptSismicoSi : OptSismicoNo)->setChecked(true);
    opzioni->addWidget(OptSismicoSi);
    opzioni->addWidget(OptSismicoNo);
    griglia->addLayout(opzioni, rigaSismico, 1);

    ChkVedi = new QCheckBox(QStringLiteral("Vedi"), this);
    ChkVedi->setChecked(campi.vedi);
    griglia->addWidget(ChkVedi, griglia->rowCount(), 1);

    txtcolore = new QPushButton(this);
    txtcolore->setAutoDefault(false);
    txtcolore->setFixedHeight(22);
    dialogs::RigaEtichettata(griglia, QStringLiteral("Colore:"), txtcolore);
    MostraColore();

    TxtSol = casella("Spessore solaio (cm):", campi.solaio, {});
    TxtCord = casella("Peso specifico cordolo", campi.cordolo, QString::fromUtf8("kN/m³"));

    CmdOk = dialogs::Pulsante("CmdOk", QStringLiteral("OK"), this, true);
    CmdAnnulla = dialogs::Pulsante("CmdAnnulla", QStringLiteral("Annulla"), this);
    RigaPulsanti(griglia, this, dialogs::AiutoQuote, {CmdOk, CmdAnnulla});

    connect(txtcolore, &QPushButton::clicked, this, [this] {
        if (const std::optional<int32_t> scelto = platform::ColourDialogService().Choose(colore_)) {
            colore_ = *scelto;
            MostraColore();
        }
    });
    connect(CmdOk, &QPushButton::clicked, this, &FrmQuotaNuova::Conferma);
    connect(CmdAnnulla, &QPushButton::clicked, this, &QDialog::reject);
    dialogs::PreparaCornice(this, dialogs::Collocazione::AlQuarto);
}

void FrmQuotaNuova::MostraColore()
{
    txtcolore->setStyleSheet(QStringLiteral("background-color: %1; border: 1px solid black;")
                                 .arg(ColoreRgb(colore_).name()));
}

void FrmQuotaNuova::Conferma()
{
    const CampiQuota campi{platform::qt::ToStdString(txte->text()), OptSismicoSi->isChecked(), ChkVedi->isChecked(),
                           colore_, platform::qt::ToStdString(TxtSol->text()),
                           platform::qt::ToStdString(TxtCord->text())};
    const EsitoQuota esito = ConfermaQuota(campi, modificata_);
    QLineEdit* caselle[] = {txte, TxtSol, TxtCord};
    for (QLineEdit* box : caselle)
        dialogs::SegnaCorretta(box);
    if (esito.errata) {
        dialogs::SegnaErrata(caselle[static_cast<int>(*esito.errata)]);
        return;
    }
    riga_ = esito.riga;
    accept();
}

}  // namespace editing
