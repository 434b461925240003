/*
 * Runs the dialog that enters or edits one storey row. The constructor fills the controls from a
 * CampiQuota, Conferma gathers them back into one and lets ConfermaQuota judge it. An accepted row
 * is kept in riga_ for the caller, while a refused one leaves the dialog open with the wrong box
 * marked. The colour lives in colore_, since the button only displays it.
 */
#include "dialogs/casellenumeriche.h"
#include "dialogs/cornicedialogo.h"
#include "dialogs/rigaetichettata.h"
#include "editing/rigapulsanti.h"
#include "editing/frmquote.h"
#include "platform/dialogs.h"
#include "platform/qt/connetti.h"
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

using platform::qt::Connetti;

namespace {

// &HBBGGRR as a Qt colour.
QColor ColoreRgb(int32_t colore)
{
    // Red is the lowest byte: 0xFF8000 gives red 0, green 128 and blue 255.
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
                                                  dialogs::FiltroTasti::DecimaleSenzaSegno, this);
        // The row number returned lets the unit label stand in column 2 beside its own box.
        const int riga = dialogs::RigaEtichettata(griglia, QString::fromUtf8(etichetta), box);
        if (!unita.isEmpty())
            griglia->addWidget(new QLabel(unita, this), riga, 2);
        return box;
    };
    quota_ = casella("Nuova Quota (cm):", campi.quota, {});

    griglia->addWidget(new QLabel(QStringLiteral("Piano Sismico:"), this), griglia->rowCount(), 0);
    // Adding the label has already made the grid one row longer, so its row is now the last: with
    // rowCount() 2 before, the label goes to row 2, the count becomes 3 and this gives 2.
    const int rigaSismico = griglia->rowCount() - 1;
    auto* opzioni = new QHBoxLayout;
    sismico_ = new QRadioButton(QStringLiteral("SI"), this);
    // The two radio buttons share a parent, so Qt lets just one be checked. Reading sismico_ alone
    // is therefore enough in Conferma.
    auto* nonSismico = new QRadioButton(QStringLiteral("NO"), this);
    (campi.sismico ? sismico_ : nonSismico)->setChecked(true);
    opzioni->addWidget(sismico_);
    opzioni->addWidget(nonSismico);
    griglia->addLayout(opzioni, rigaSismico, 1);

    vedi_ = new QCheckBox(QStringLiteral("Vedi"), this);
    vedi_->setChecked(campi.vedi);
    griglia->addWidget(vedi_, griglia->rowCount(), 1);

    campione_ = new QPushButton(this);
    campione_->setFixedHeight(22);
    dialogs::RigaEtichettata(griglia, QStringLiteral("Colore:"), campione_);
    MostraColore();

    solaio_ = casella("Spessore solaio (cm):", campi.solaio, {});
    cordolo_ = casella("Peso specifico cordolo", campi.cordolo, QString::fromUtf8("kN/m³"));

    QPushButton* ok = dialogs::Pulsante("CmdOk", QStringLiteral("OK"), this, true);
    QPushButton* annulla = dialogs::Pulsante("CmdAnnulla", QStringLiteral("Annulla"), this);
    RigaPulsanti(griglia, this, dialogs::AiutoQuote, {ok, annulla});

    Connetti(campione_, &QPushButton::clicked, this, [this] {
        // With no colour chosen, both colore_ and the swatch stay as they are.
        if (const std::optional<int32_t> scelto = platform::ColourDialogService().Choose(colore_)) {
            colore_ = *scelto;
            MostraColore();
        }
    });
    Connetti(ok, &QPushButton::clicked, this, &FrmQuotaNuova::Conferma);
    Connetti(annulla, &QPushButton::clicked, this, &QDialog::reject);
    dialogs::PreparaCornice(this, dialogs::Collocazione::AlQuarto);
}

void FrmQuotaNuova::MostraColore()
{
    campione_->setStyleSheet(QStringLiteral("background-color: %1; border: 1px solid black;")
                                 .arg(ColoreRgb(colore_).name()));
}

void FrmQuotaNuova::Conferma()
{
    const CampiQuota campi{platform::qt::ToStdString(quota_->text()), sismico_->isChecked(), vedi_->isChecked(),
                           colore_, platform::qt::ToStdString(solaio_->text()),
                           platform::qt::ToStdString(cordolo_->text())};
    const EsitoQuota esito = ConfermaQuota(campi, modificata_);
    // The value of esito.errata indexes this array, so 0 marks quota_, 1 solaio_ and 2 cordolo_.
    // Keep the order in step with that type.
    QLineEdit* caselle[] = {quota_, solaio_, cordolo_};
    for (QLineEdit* box : caselle)
        dialogs::SegnaCorretta(box);
    // The marks of an earlier attempt are cleared by now, so only the box refused this time is
    // shown wrong.
    if (esito.errata) {
        dialogs::SegnaErrata(caselle[static_cast<int>(*esito.errata)]);
        return;
    }
    // Set only here, so Riga() stays empty after "Annulla" and callers can test it instead of the
    // result of exec().
    riga_ = esito.riga;
    accept();
}

}  // namespace editing
