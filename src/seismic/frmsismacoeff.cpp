/*
 * Lets the user pick a use from the UsiMasse table and hands its ψ2 back to the caller. The list
 * is filled in table order, so its position serves as the table index both for the label and for
 * the value taken on Ok. Var2() has a meaning only once IsOk() is true: Annulla leaves them at 0
 * and false.
 */
#include "seismic/frmsismacoeff.h"

#include "dialogs/cornicedialogo.h"
#include "dialogs/rigaetichettata.h"
#include "platform/qt/connetti.h"
#include "seismic/coefficientimasse.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

using platform::qt::Connetti;

namespace {

// The length is passed on because a string_view need not end with a zero.
QString Testo(std::string_view testo)
{
    return QString::fromUtf8(testo.data(), static_cast<int>(testo.size()));
}

}  // namespace

FrmSismaCoeff::FrmSismaCoeff(QWidget* parent)
    : QDialog(parent), CmbAzioni_(new QComboBox(this)), Lbl2_(new QLabel(Testo(Analisi::EtichettaPsiIndefinito), this))
{
    setWindowTitle(QStringLiteral("Coefficienti masse associate"));
    auto* layout = new QVBoxLayout(this);
    auto* premessa = new QLabel(QStringLiteral(
        "Il Punto 3.2.3 del \"Testo Unico\" dispone che gli effetti dell'Azione sismica saranno valutati "
        "tenendo conto delle masse associate ai seguenti carichio gravitazionali:"), this);
    premessa->setWordWrap(true);
    layout->addWidget(premessa);
    layout->addWidget(new QLabel(QStringLiteral("<p align=center><b>G<sub>K</sub> + &Sigma;<sub>i</sub> "
                                                "(&psi;<sub>2i</sub> &middot; Q<sub>Ki</sub>)</b></p>"), this));
    layout->addWidget(dialogs::EtichettaDi(QStringLiteral("I coefficienti sono funzione della destinazione d'uso:"),
                                           CmbAzioni_));
    for (const auto& uso : Analisi::UsiMasse) CmbAzioni_->addItem(Testo(uso.voce));
    layout->addWidget(CmbAzioni_);
    auto* psi = new QHBoxLayout;
    psi->addWidget(new QLabel(QStringLiteral("&psi;<sub>2i</sub>"), this));
    psi->addWidget(Lbl2_);
    psi->addStretch();
    layout->addLayout(psi);
    auto* annulla = new QPushButton(QStringLiteral("Annulla"), this);
    auto* ok = new QPushButton(QStringLiteral("Ok"), this);
    auto* pulsanti = new QHBoxLayout;
    pulsanti->addStretch();
    pulsanti->addWidget(annulla);
    pulsanti->addWidget(ok);
    layout->addLayout(pulsanti);

    // Position -1, no selection, has no table entry: the label then keeps its text.
    Connetti(CmbAzioni_, &QComboBox::currentIndexChanged, this, [this](int i) {
        if (i >= 0) Lbl2_->setText(Testo(Analisi::UsiMasse[static_cast<std::size_t>(i)].etichetta));
    });
    Connetti(annulla, &QPushButton::clicked, this, &QDialog::reject);
    Connetti(ok, &QPushButton::clicked, this, [this] {
        // The position is used unchecked, so a use must be selected here; the end of the
        // constructor sees to the first one.
        var2_ = Analisi::UsiMasse[static_cast<std::size_t>(CmbAzioni_->currentIndex())].psi2;
        isOk_ = true;
        accept();
    });
    // Adding the first item to the empty list already selected it, before the handler was
    // connected. Passing through -1 makes the selection of 0 a real change, so the signal fires
    // and the label shows the first use.
    CmbAzioni_->setCurrentIndex(-1);
    CmbAzioni_->setCurrentIndex(0);
    dialogs::PreparaCornice(this, dialogs::Collocazione::AlCentro);
}
