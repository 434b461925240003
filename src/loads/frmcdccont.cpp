/*
 * Lets the user pick a type of action and shows its three combination coefficients. The combo is
 * filled from AzioniContemporaneita in table order, so the combo index is also the table index,
 * and both MostraCoefficienti and Ok look the row up with it. The labels are for display; Ok takes
 * the values from the table again and leaves them in the public fields, to be read after the
 * dialog closes.
 */
#include "loads/frmcdccont.h"

#include "dialogs/cornicedialogo.h"
#include "loads/coefficienticontemporaneita.h"
#include "platform/qt/connetti.h"
#include "platform/qt/nomeaccessibile.h"
#include "textio/numbers.h"

#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

using platform::qt::Connetti;

namespace {

QString Nota(const char* testo)
{
    return QString::fromUtf8(testo);
}

// Formats with one decimal for the label alone. The text is not read back, so the format has no
// effect on Var0 to Var2.
QString Uguale(float valore) { return QStringLiteral("= ") + QString::fromStdString(textio::FixedToText(valore, 1)); }

}  // namespace

FrmCdcCont::FrmCdcCont(QWidget* parent) : QDialog(parent)
{
    setWindowTitle(QStringLiteral("Coefficienti contemporaneità"));
    auto* layout = new QVBoxLayout(this);
    auto* nota1 = new QLabel(Nota(
        "N.B.: La \"pessimistica\" e corretta interpretazione prima, della Circ. 3274, ed adesso del \"\"Testo Unico\"\", "
        "costringe il progettista a produrre anche decine di condizioni di carico.  Quelle proposte in questa sede sono "
        "solo quelle strettamente indispensabili in caso di carichi standard. Il progettista dovrà, di volta in volta, "
        "valutare soggettivamente, le condizioni più idonee al progetto in questione."),
        this);
    nota1->setWordWrap(true);
    layout->addWidget(nota1);
    auto* linea = new QFrame(this);
    linea->setFrameShape(QFrame::HLine);
    layout->addWidget(linea);
    auto* nota2 = new QLabel(Nota(
        "Al fine di definire i coefficienti di partecipazione da utilizzare, le tabelle 5.2.IV e 5.2-VII del \"Testo "
        "Unico\" definiscono i coefficienti di contemporaneità in funzione della tipologia della azioni. Si rende "
        "necessario, pertanto, definire la tipologia di azioni per assegnare i coefficienti corretti."),
        this);
    nota2->setWordWrap(true);
    layout->addWidget(nota2);
    CmbAzioni_ = new QComboBox(this);
    CmbAzioni_->setPlaceholderText(QStringLiteral("Scegli il tipo di carico"));
    platform::qt::NomeAccessibile(CmbAzioni_, QStringLiteral("Tipo di carico"));
    for (const auto& azione : carichi::AzioniContemporaneita)
        CmbAzioni_->addItem(QString::fromUtf8(azione.testo));
    layout->addWidget(CmbAzioni_);
    auto* griglia = new QGridLayout;
    int riga = 0;
    // Each pair holds the address of a label member, so the assignment through the pointer sets
    // Lbl0_, Lbl1_ and Lbl2_ in turn. The row number goes up only in the second addWidget, which
    // keeps symbol and value on the same line.
    for (auto [etichetta, indice] : {std::pair{&Lbl0_, "0i"}, std::pair{&Lbl1_, "1i"}, std::pair{&Lbl2_, "2i"}}) {
        griglia->addWidget(new QLabel(QStringLiteral("\u03c8") + QString::fromLatin1(indice), this), riga, 0);
        *etichetta = new QLabel(QStringLiteral("= da definire"), this);
        griglia->addWidget(*etichetta, riga++, 1);
    }
    layout->addLayout(griglia);
    auto* pulsanti = new QHBoxLayout;
    auto* annulla = dialogs::Pulsante("CmdAnnulla", QStringLiteral("Annulla"), this);
    auto* ok = dialogs::Pulsante("CmdOk", QStringLiteral("Ok"), this);
    pulsanti->addWidget(annulla);
    pulsanti->addWidget(ok);
    layout->addLayout(pulsanti);
    Connetti(CmbAzioni_, qOverload<int>(&QComboBox::currentIndexChanged), this, &FrmCdcCont::MostraCoefficienti);
    Connetti(ok, &QPushButton::clicked, this, &FrmCdcCont::Ok);
    Connetti(annulla, &QPushButton::clicked, this, &FrmCdcCont::Annulla);
    // Must follow the connection: a move from no selection to the first action then reaches
    // MostraCoefficienti, which replaces the "= da definire" texts. It also gives Ok a valid index
    // from the start.
    CmbAzioni_->setCurrentIndex(0);
    dialogs::PreparaCornice(this, dialogs::Collocazione::AlCentro);
}

void FrmCdcCont::MostraCoefficienti(int azione)
{
    // Qt reports -1 when the combo has no current item. The labels then keep their text, and the
    // cast below does not turn -1 into a huge index.
    if (azione < 0)
        return;
    const auto& a = carichi::AzioniContemporaneita.at(static_cast<std::size_t>(azione));
    Lbl0_->setText(Uguale(a.psi0));
    Lbl1_->setText(Uguale(a.psi1));
    Lbl2_->setText(Uguale(a.psi2));
}

void FrmCdcCont::Ok()
{
    const auto& a = carichi::AzioniContemporaneita.at(static_cast<std::size_t>(CmbAzioni_->currentIndex()));
    Var0 = a.psi0;
    Var1 = a.psi1;
    Var2 = a.psi2;
    // The flag starts false and is set nowhere else in this class, so in a newly built dialog it
    // tells a confirmed choice from coefficients that are merely 0.
    IsOk = true;
    accept();
}

void FrmCdcCont::Annulla()
{
    // Reached from the button alone; Esc and the close box go to QDialog::reject directly.
    Var0 = 0;
    reject();
}
