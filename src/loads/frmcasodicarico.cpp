/*
 * Lays out a form that shows a load's type and present case as fixed fields beside a combo of the
 * case letters. The constructor does all the work: it fills the combo, points it at the case
 * passed in and wires the two buttons straight to QDialog's accept and reject. A caller therefore
 * gets just the dialog result and the state of the combo.
 */
#include "loads/frmcasodicarico.h"

#include "dialogs/cornicedialogo.h"
#include "dialogs/rigaetichettata.h"
#include "loads/catalogo.h"
#include "model/carichicasi.h"
#include "platform/qt/connetti.h"
#include "platform/qt/nomeaccessibile.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

using platform::qt::Connetti;

FrmCasoDiCarico::FrmCasoDiCarico(const std::string& tipoCarico, const std::string& casoCarico, QWidget* parent)
    : QDialog(parent)
{
    setWindowTitle(QStringLiteral("Modifica Caso di Carico"));
    auto* layout = new QGridLayout(this);
    auto* tipo = new QLineEdit(QString::fromStdString(tipoCarico), this);
    layout->addWidget(dialogs::EtichettaDi(QStringLiteral("Tipo di Carico"), tipo), 0, 0);
    tipo->setEnabled(false);
    layout->addWidget(tipo, 0, 1, 1, 2);
    Cmb1_ = new QComboBox(this);
    const QString scegli = QStringLiteral("Scegli il caso di carico da assegnare altipoo selezionato");
    layout->addWidget(dialogs::EtichettaDi(scegli, Cmb1_), 1, 0);
    // The zero-based case number travels as item data, so the entry for A carries 0 and the one
    // for B carries 1.
    for (int c = 0; c < NumeroCasiCarico; ++c)
        Cmb1_->addItem(QString::fromStdString(carichi::LetteraCaso(c)), c);
    layout->addWidget(Cmb1_, 1, 1);
    auto* attuale = new QLineEdit(QString::fromStdString(casoCarico), this);
    attuale->setReadOnly(true);
    attuale->setFixedWidth(25);
    layout->addWidget(attuale, 1, 2);
    platform::qt::NomeAccessibile(attuale, QStringLiteral("Caso di carico attuale"));
    // The match is exact and case-sensitive, so "b" does not find "B". A text that matches no
    // letter gives -1 and falls back to the first entry, while the read-only field still shows the
    // text as it was passed.
    const int scelto = Cmb1_->findText(QString::fromStdString(casoCarico), Qt::MatchExactly | Qt::MatchCaseSensitive);
    Cmb1_->setCurrentIndex(scelto < 0 ? 0 : scelto);
    auto* pulsanti = new QHBoxLayout;
    auto* annulla = dialogs::Pulsante("xpCmdAnnulla", QStringLiteral("Annulla"), this);
    auto* ok = dialogs::Pulsante("xpCmdOk", QStringLiteral("Ok"), this);
    pulsanti->addWidget(annulla);
    pulsanti->addWidget(ok);
    layout->addLayout(pulsanti, 2, 0, 1, 3);
    Connetti(annulla, &QPushButton::clicked, this, &QDialog::reject);
    Connetti(ok, &QPushButton::clicked, this, &QDialog::accept);
    dialogs::PreparaCornice(this, dialogs::Collocazione::AlQuarto);
}
