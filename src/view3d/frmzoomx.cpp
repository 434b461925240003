/*
 * Lets the user pick a zoom factor and hands it to the framing of the model only on confirmation;
 * cancelling closes the dialog with the view untouched. The position of the chosen entry in the
 * list, not its text, leads to the factor.
 */
#include "view3d/frmzoomx.h"

#include "dialogs/rigaetichettata.h"
#include "platform/qt/connetti.h"
#include "view3d/inquadratura.h"
#include "view3d/parametrivista.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace FrmZoomX {

using platform::qt::Connetti;

Dialogo::Dialogo(QWidget* genitore) : QDialog(genitore)
{
    setWindowTitle(QStringLiteral("Zoom fattore X"));
    // Clears the help button alone and keeps the other window flags.
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    auto* colonna = new QVBoxLayout(this);
    auto* testo = new QLabel(QStringLiteral("In questo finestra è possibile definire il fattore di scala dello zoom."), this);
    testo->setWordWrap(true);
    colonna->addWidget(testo);
    auto* riga = new QHBoxLayout;
    lista_ = new QComboBox(this);
    riga->addWidget(dialogs::EtichettaDi(QStringLiteral("Inserisci fattore di scala zoom:"), lista_));
    // Added in the order of Voci, because Conferma passes the item's index to Fattore.
    for (const char* voce : Voci())
        lista_->addItem(QString::fromUtf8(voce));
    lista_->setCurrentText(QStringLiteral("1"));
    riga->addWidget(lista_);
    colonna->addLayout(riga);
    auto* bottoni = new QHBoxLayout;
    auto* annulla = new QPushButton(QStringLiteral("Annulla"), this);
    auto* ok = new QPushButton(QStringLiteral("Ok"), this);
    bottoni->addWidget(annulla);
    bottoni->addWidget(ok);
    colonna->addLayout(bottoni);
    Connetti(annulla, &QPushButton::clicked, this, &QDialog::reject);
    Connetti(ok, &QPushButton::clicked, this, &Dialogo::Conferma);
}

void Dialogo::Conferma()
{
    cad::CentraVista(Fattore(lista_->currentIndex()));
    accept();
}

}  // namespace FrmZoomX
