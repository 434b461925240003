/*
 * Builds two dialogs that gather the arguments of a panel copy and hand them to the functions of
 * copiepannelli.h, which do the copying. Both constructors fill a grid, add the buttons, connect
 * them and call PreparaCornice last. In the first dialog Ok goes on only when the typed texts are
 * read as valid; in the second the result of CopiaPiano decides whether the dialog closes. Annulla
 * rejects without calling a copy function.
 */
#include "editing/formcopie.h"

#include "dialogs/casellenumeriche.h"
#include "dialogs/cornicedialogo.h"
#include "dialogs/rigaetichettata.h"
#include "editing/copiepannelli.h"
#include "editing/rigapulsanti.h"
#include "model/globals.h"
#include "model/quote.h"
#include "platform/messageboxes.h"
#include "platform/qt/connetti.h"
#include "platform/qt/qttext.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QLineEdit>
#include <QPushButton>

namespace editing {

using platform::qt::Connetti;
using platform::qt::ToStdString;

FrmCopiaPannelli::FrmCopiaPannelli(QWidget* genitore) : QDialog(genitore)
{
    setWindowTitle(QStringLiteral("Copia Pannelli"));
    auto* griglia = new QGridLayout(this);
    // The labels arrive as narrow strings and "n° copie" holds a non-ASCII character, hence the
    // conversion with fromUtf8.
    const auto casella = [this, griglia](const char* etichetta, dialogs::FiltroTasti filtro) {
        QLineEdit* box = dialogs::CasellaNumerica(QString(), filtro, this);
        box->setAlignment(Qt::AlignCenter);
        box->setStyleSheet(QStringLiteral("color: blue;"));
        dialogs::RigaEtichettata(griglia, QString::fromUtf8(etichetta), box);
        return box;
    };
    copie_ = casella("n° copie = ", dialogs::FiltroTasti::Conteggio);
    copie_->setText(QStringLiteral("1"));
    dx_ = casella("Spostamento secondo X (cm) = ", dialogs::FiltroTasti::InteroSenzaInvio);
    dx_->setText(QStringLiteral("0"));
    dy_ = casella("Spostamento secondo Y (cm)= ", dialogs::FiltroTasti::InteroSenzaInvio);
    dy_->setText(QStringLiteral("0"));
    fori_ = new QCheckBox(QStringLiteral("Copia anche le bucature"), this);
    // rowCount() is one past the last row in use, so the check box gets a row of its own under the
    // three boxes and spans both columns.
    griglia->addWidget(fori_, griglia->rowCount(), 0, 1, 2);
    QPushButton* ok = dialogs::Pulsante("CmdOk", QStringLiteral("Ok"), this, true);
    QPushButton* annulla = dialogs::Pulsante("CmdAnnulla", QStringLiteral("Annulla"), this);
    RigaPulsanti(griglia, this, dialogs::AiutoPannelli, {ok, annulla});

    Connetti(ok, &QPushButton::clicked, this, [this] {
        const LetturaCopiaPannelli lettura = LeggiCopiaPannelli(ToStdString(copie_->text()), ToStdString(dx_->text()),
                                                                ToStdString(dy_->text()), fori_->isChecked());
        // Runs for valid and invalid readings alike, so the boxes show the outcome of the latest
        // click. They are listed in the order in which their texts were read.
        dialogs::MostraEsito({copie_, dx_, dy_}, lettura.caselle);
        if (!lettura.caselle.Valide())
            return;
        setCursor(Qt::WaitCursor);
        const EsitoCopiaPannelli esito = EseguiCopiaPannelli(lettura.copia);
        unsetCursor();
        // A warning does not hold the dialog open: the copy call has already returned, so accept()
        // follows the message. The wait cursor is dropped first and does not stay on while the
        // user reads.
        if (!esito.avviso.empty())
            platform::ShowMessage(esito.avviso, platform::ButtonSet::Ok, platform::Icon::Exclamation,
                                  "Verifica input");
        accept();
    });
    Connetti(annulla, &QPushButton::clicked, this, &QDialog::reject);
    dialogs::PreparaCornice(this, dialogs::Collocazione::AlQuarto);
}

FrmCopiaPianodaPiano::FrmCopiaPianodaPiano(QWidget* genitore) : QDialog(genitore)
{
    setWindowTitle(QStringLiteral("Copia Pannelli intero Piano"));
    auto* griglia = new QGridLayout(this);
    const auto lista = [this, griglia](const char* etichetta) {
        auto* elenco = new QComboBox(this);
        // Levels are numbered from 1 and list items from 0. With three levels, items 0, 1 and 2
        // show levels 1, 2 and 3, and the Ok handler relies on this order.
        for (int32_t i = 1; i <= globals::Required(globals::QuoteEdificio).Count(); ++i)
            elenco->addItem(platform::qt::ToQString(VoceQuota(i)));
        dialogs::RigaEtichettata(griglia, QString::fromUtf8(etichetta), elenco);
        return elenco;
    };
    partenza_ = lista("Quota di Partenza:");
    arrivo_ = lista("Quota di Arrivo:");
    auto* fori = new QCheckBox(QStringLiteral("Copia anche le bucature"), this);
    griglia->addWidget(fori, griglia->rowCount(), 0, 1, 2);
    QPushButton* ok = dialogs::Pulsante("xpCmdOk", QStringLiteral("OK"), this);
    QPushButton* annulla = dialogs::Pulsante("xpCmd1", QStringLiteral("Annulla"), this);
    RigaPulsanti(griglia, this, dialogs::AiutoPannelli, {ok, annulla});

    Connetti(ok, &QPushButton::clicked, this, [this, fori] {
        // Adding 1 turns the item index back into a level number, so the first item gives 1. A
        // false result leaves the dialog open with both choices as they were.
        if (CopiaPiano(partenza_->currentIndex() + 1, arrivo_->currentIndex() + 1, fori->isChecked()))
            accept();
    });
    Connetti(annulla, &QPushButton::clicked, this, &QDialog::reject);
    dialogs::PreparaCornice(this, dialogs::Collocazione::AlQuarto);
}

}  // namespace editing
