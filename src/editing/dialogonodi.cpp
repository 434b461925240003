/*
 * A derived dialog adds its boxes and buttons to the two layouts made in the constructor, then
 * calls Completa. The order of the calls to Casella fills caselle_, and through it decides which
 * box Mostra colours for each number of an EsitoCaselle.
 */
#include "editing/dialogonodi.h"

#include "dialogs/casellenumeriche.h"
#include "dialogs/cornicedialogo.h"
#include "dialogs/rigaetichettata.h"
#include "platform/qt/immagini.h"
#include "platform/qt/larghezzatitolo.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace editing {

DialogoNodi::DialogoNodi(const QString& titolo, QWidget* genitore) : QDialog(genitore)
{
    setWindowTitle(titolo);
    auto* colonna = new QVBoxLayout(this);
    griglia_ = new QGridLayout;
    pulsanti_ = new QHBoxLayout;
    colonna->addLayout(griglia_);
    colonna->addLayout(pulsanti_);
}

QLineEdit* DialogoNodi::Casella(QGridLayout& griglia, const QString& etichetta, const QString& testo,
                                dialogs::FiltroTasti filtro, const QString& unita)
{
    auto* casella = dialogs::CasellaNumerica(testo, filtro, this);
    const int riga = dialogs::RigaEtichettata(&griglia, etichetta, casella);
    // The unit goes in column 2 of the row that RigaEtichettata has just filled.
    if (!unita.isEmpty())
        griglia.addWidget(new QLabel(unita, this), riga, 2);
    caselle_.push_back(casella);
    return casella;
}

QPushButton* DialogoNodi::Pulsante(const char* nome, const QString& testo)
{
    QPushButton* pulsante = dialogs::Pulsante(nome, testo, this);
    pulsanti_->addWidget(pulsante);
    return pulsante;
}

void DialogoNodi::MostraAssi()
{
    assi_ = platform::qt::FiguraModulo("ucs", QSize(160, 120), this);
    // Row and column counts are taken now, so the boxes must already be on the grid for the
    // picture to lie under them and span their width.
    griglia_->addWidget(assi_, griglia_->rowCount(), 0, 1, griglia_->columnCount());
}

// The cast relies on the constructor's QVBoxLayout still being the dialog's layout. A derived
// class that wants other window buttons must set cornice_ before this call.
void DialogoNodi::Completa(dialogs::Collocazione collocazione, bool aiuto)
{
    if (aiuto)
        pulsanti_->addWidget(dialogs::PulsanteAiuto(dialogs::AiutoNodi, this));
    // The long captions "… (numericamente)" whole on the title bar.
    platform::qt::AllargaPerIlTitolo(*static_cast<QVBoxLayout*>(layout()), *this);
    dialogs::PreparaCornice(this, collocazione, cornice_);
}

bool DialogoNodi::Mostra(const dialogs::EsitoCaselle& esito) const
{
    dialogs::MostraEsito(caselle_, esito);
    return esito.Valide();
}

}  // namespace editing
