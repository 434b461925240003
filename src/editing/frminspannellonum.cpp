/*
 * Builds a dialog that inserts panels on the active storey from a thickness and two node keys, and
 * stays open so that several can be entered in turn. The constructor lays out the boxes and wires
 * the buttons. Each click on "Inserisci" hands the raw texts to InserisciPannelloNumerico, whose
 * result decides the box marks, the material list, the next keys and the redraw.
 */
#include "editing/frminspannellonum.h"

#include "dialogs/casellenumeriche.h"
#include "dialogs/cornicedialogo.h"
#include "dialogs/rigaetichettata.h"
#include "editing/pannellonumerico.h"
#include "editing/rigapulsanti.h"
#include "model/globals.h"
#include "platform/qt/connetti.h"
#include "platform/qt/immagini.h"
#include "platform/qt/qttext.h"
#include "view3d/schermovista.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace editing {

using platform::qt::Connetti;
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
    quota_ = casella("Quota di inserimento (Attiva):", ToQString(PreparaPannelloNumerico()));
    quota_->setReadOnly(true);
    quota_->setStyleSheet(giallo + QStringLiteral(" color: blue;"));
    spessore_ = casella("Spessore pannello (cm):", QString::number(globals::SpessoreAttivo));
    spessore_->setStyleSheet(giallo);
    ini_ = casella("Ini", QStringLiteral("1"));
    fin_ = casella("Fin", QStringLiteral("2"));
    // The level box is left out because it is read-only.
    for (QLineEdit* numerica : {spessore_, ini_, fin_})
        dialogs::ApplicaFiltro(numerica, dialogs::FiltroTasti::LiberoIntero);
    aggiorna_ = new QCheckBox(QStringLiteral("Aggiorna vista"), this);
    // rowCount() is the first row past those in use, so each widget added this way lands below the
    // last one.
    griglia->addWidget(aggiorna_, griglia->rowCount(), 0, 1, 2);
    schizzo_ = platform::qt::FiguraModulo("pannello-ini-fin", QSize(240, 120), this);
    griglia->addWidget(schizzo_, griglia->rowCount(), 0, 1, 2);

    QPushButton* inserisci = dialogs::Pulsante("CmdOk", QStringLiteral("Inserisci"), this);
    QPushButton* esci = dialogs::Pulsante("CmdEsci", QStringLiteral("Esci senza inserire"), this);
    RigaPulsanti(griglia, this, dialogs::AiutoPannelli, {inserisci, esci});
    Connetti(inserisci, &QPushButton::clicked, this, &FrmInsPannelloNum::Inserisci);
    // Leaving undoes nothing: panels already inserted stay.
    Connetti(esci, &QPushButton::clicked, this, &QDialog::accept);
    dialogs::PreparaCornice(this, dialogs::Collocazione::AlSesto);
}

void FrmInsPannelloNum::Inserisci()
{
    const EsitoPannelloNumerico esito =
        InserisciPannelloNumerico(ToStdString(spessore_->text()), ToStdString(ini_->text()), ToStdString(fin_->text()));
    // Marks are set before the early return, so a refused entry shows which box is at fault.
    dialogs::MostraEsito({spessore_, ini_, fin_}, esito.caselle);
    if (!esito.caselle.Valide())
        return;
    // A key can be valid as text and still match no node, so each end gets its own mark.
    for (const auto& [box, trovato] : {std::pair{ini_, esito.nodoI}, std::pair{fin_, esito.nodoJ}})
        trovato ? dialogs::SegnaCorretta(box) : dialogs::SegnaErrata(box);
    // This comes before the test of eseguito, so the list can open even when no panel was
    // inserted. Calling an empty std::function would throw, hence the second condition.
    if (esito.apriMateriali && apriMateriali_)
        apriMateriali_();
    if (!esito.eseguito)
        return;
    // The keys returned replace the typed ones and are what the next click will use.
    ini_->setText(ToQString(esito.ini));
    fin_->setText(ToQString(esito.fin));
    if (aggiorna_->isChecked())
        OpenGL::RidisegnaVista();
}

}  // namespace editing
