/*
 * Provides the dialogs that move, copy, rotate and generate nodes. Each constructor creates its
 * boxes and gives DialogoConferma::Pulsanti a function that reads them and calls the matching
 * confirmation. Pulsanti keeps that function in the Ok handler, so the texts are read at every
 * click and not at construction. It also calls Completa, so it has to come last in a constructor,
 * after all rows are in place.
 */
#include "editing/formtrasformazioni.h"

#include "model/globals.h"
#include "platform/qt/connetti.h"
#include "platform/qt/qttext.h"
#include "view3d/schermovista.h"
#include "view3d/statoselezione.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace editing {

using platform::qt::Connetti;

namespace {

using dialogs::FiltroTasti;

std::string Testo(const QLineEdit* casella) { return platform::qt::ToStdString(casella->text()); }

}  // namespace

void DialogoConferma::Pulsanti(std::function<Conferma()> conferma, bool annullaAzzeraModo)
{
    QPushButton* ok = Pulsante("CmdOk", QStringLiteral("Ok"));
    QPushButton* annulla = Pulsante("CmdAnnulla", QStringLiteral("Annulla"));
    // The function is copied into the handler because the parameter ends with this call. The
    // return value of Mostra is not used: chiudi alone decides about closing, so a confirmation
    // can mark boxes and still close, or keep the dialog open.
    Connetti(ok, &QPushButton::clicked, this, [this, conferma] {
        const Conferma esito = conferma();
        Mostra(esito.caselle);
        if (esito.chiudi)
            accept();
    });
    // With the flag set, the tool mode goes back to Nessuno before the dialog is rejected. The two
    // generating dialogs ask for this; moving, copying and rotating leave the mode alone.
    Connetti(annulla, &QPushButton::clicked, this, [this, annullaAzzeraModo] {
        if (annullaAzzeraModo)
            cad::FineStrumento(globals::ModoStrumento::Nessuno);
        reject();
    });
    Completa();
}

frmspostanodi::frmspostanodi(QWidget* genitore) : DialogoConferma(QStringLiteral("Sposta Nodi"), genitore)
{
    QLineEdit* dx = Casella(QStringLiteral("Spostamento secondo X (cm) = "), QStringLiteral("0"), FiltroTasti::Intero);
    QLineEdit* dy = Casella(QStringLiteral("Spostamento secondo Y (cm)= "), QStringLiteral("0"), FiltroTasti::Intero);
    MostraAssi();
    // The pointers are captured by value, since the locals dx and dy no longer exist when Ok is
    // clicked.
    Pulsanti([dx, dy] { return ConfermaSpostamento(Testo(dx), Testo(dy)); });
}

frmcopianodi::frmcopianodi(QWidget* genitore) : DialogoConferma(QStringLiteral("Copia Nodi"), genitore)
{
    copie_ = Casella(QStringLiteral("n° copie = "), QStringLiteral("1"), FiltroTasti::Intero);
    dx_ = Casella(QStringLiteral("Spostamento secondo X (cm) = "), QStringLiteral("0"), FiltroTasti::Intero);
    dy_ = Casella(QStringLiteral("Spostamento secondo Y (cm) = "), QStringLiteral("0"), FiltroTasti::Intero);
    MostraAssi();
    Pulsanti([this] { return ConfermaCopia(Testo(copie_), Testo(dx_), Testo(dy_)); });
}

frmruotanodi::frmruotanodi(QWidget* genitore) : DialogoConferma(QStringLiteral("Ruota Nodi"), genitore)
{
    copia_ = new QCheckBox(QStringLiteral("Copia ruotando"), this);
    griglia_->addWidget(copia_, 0, 0, 1, 2);
    copie_ = Casella(QStringLiteral("numero copie = "), QStringLiteral("1"), FiltroTasti::Intero);
    // Casella returns only the box, so its label is fetched from column 0 of the row just added.
    // The check box fills row 0 and this box row 1, so rowCount() is 2 and the lookup uses row 1.
    // It must happen before another row is added, and the cell must hold a QLabel because the loop
    // below dereferences the result.
    etichettaCopie_ = qobject_cast<QLabel*>(griglia_->itemAtPosition(griglia_->rowCount() - 1, 0)->widget());
    // Label and box follow the check box. The signal toggled fires only on a change, so the
    // disabled state that matches the initial unticked box is set by hand.
    for (QWidget* copie : std::initializer_list<QWidget*>{etichettaCopie_, copie_}) {
        copie->setEnabled(false);
        Connetti(copia_, &QCheckBox::toggled, copie, &QWidget::setEnabled);
    }
    angolo_ = Casella(QStringLiteral("angolo di rotazione="), QStringLiteral("30"), FiltroTasti::Decimale);
    auto* punto = new QGroupBox(QStringLiteral("Punto sull'asse di rotazione"), this);
    auto* grigliaPunto = new QGridLayout(punto);
    grigliaPunto->addWidget(new QLabel(QStringLiteral("Coordinate punto (cm):")), 0, 0, 1, 2);
    // This overload receives the grid of the group box, so the coordinates land inside the frame
    // and not in the main grid.
    xr_ = Casella(*grigliaPunto, QStringLiteral("X = "), QStringLiteral("0"), FiltroTasti::Intero);
    yr_ = Casella(*grigliaPunto, QStringLiteral("Y = "), QStringLiteral("0"), FiltroTasti::Intero);
    auto* nodo = new QPushButton(QStringLiteral("Seleziona nodo>"));
    nodo->setObjectName(QStringLiteral("xpCmd3"));
    // The row is stored because adding the label makes rowCount() grow; asking again would put the
    // button one row lower than its text.
    const int rigaNodo = grigliaPunto->rowCount();
    grigliaPunto->addWidget(new QLabel(QStringLiteral("Se il punto è un nodo esistente selezionalo:")), rigaNodo, 0);
    grigliaPunto->addWidget(nodo, rigaNodo, 1);
    griglia_->addWidget(punto, griglia_->rowCount(), 0, 1, 2);
    // Leaves the dialog open and switches the tool to SelezioneBox. The current mode is saved
    // first, as the second assignment overwrites it.
    Connetti(nodo, &QPushButton::clicked, this, [] {
        cad::TipoOperazionePrecedente = globals::TipoOperazione;
        globals::TipoOperazione = globals::ModoStrumento::SelezioneBox;
    });
    // Set ahead of Pulsanti, whose call to Completa finishes the dialog.
    cornice_ = dialogs::Pulsanti::Nessuno;
    Pulsanti([this] {
        return ConfermaRotazione(copia_->isChecked(), Testo(copie_), Testo(angolo_), Testo(xr_), Testo(yr_));
    });
}

frmgenerannodi::frmgenerannodi(std::string Primo, std::string secondo, QWidget* genitore)
    : DialogoConferma(QStringLiteral("Genera n nodi tra due"), genitore)
{
    OpenGL::ImpostaPuntatoreVista(OpenGL::PuntatoreVista::Croce);
    numero_ =
        Casella(QStringLiteral("Tra i due nodi selezionati inserisci n°"), QStringLiteral("1"), FiltroTasti::Intero);
    // The keys are copied into the function, because the constructor's parameters are gone when Ok
    // is clicked. The final true makes Annulla end the tool as well.
    Pulsanti([this, Primo, secondo] { return ConfermaGeneraNodi(Testo(numero_), Primo, secondo); }, true);
}

frmgenerannodo::frmgenerannodo(std::string Primo, std::string secondo, QWidget* genitore)
    : DialogoConferma(QStringLiteral("Genera un nodo a distanza definita"), genitore)
{
    OpenGL::ImpostaPuntatoreVista(OpenGL::PuntatoreVista::Croce);
    distanza_ =
        Casella(QStringLiteral("Introduci la distanza dal primo nodo:"), QStringLiteral("100"), FiltroTasti::Intero);
    // The label asks for a distance from the first node, so the order of the two keys matters
    // here.
    Pulsanti([this, Primo, secondo] { return ConfermaNodoADistanza(Testo(distanza_), Primo, secondo); }, true);
}

}  // namespace editing
