/*
 * Lets the user edit the project's general data and hands the result to datigenerali. The
 * constructor fills the boxes from Correnti and the edition in force; OK gathers them in Conferma,
 * which passes them to datigenerali::Conferma and closes the dialog. The edition box is editable,
 * so what travels back is its text, not a list position.
 */
#include "mainwindow/frmgenerali.h"

#include "dialogs/cornicedialogo.h"
#include "mainwindow/datigenerali.h"
#include "model/globals.h"
#include "model/sisma.h"
#include "platform/qt/connetti.h"
#include "platform/qt/qttext.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace mainwindow {

using platform::qt::Connetti;
using platform::qt::ToQString;
using platform::qt::ToStdString;

namespace {

// Returns the pointer it was given, so a box can get its tooltip inside the addRow call.
template <typename Casella>
Casella* ConSuggerimento(Casella* casella, const char* suggerimento)
{
    casella->setToolTip(QString::fromUtf8(suggerimento));
    return casella;
}

}  // namespace

FrmGenerali::FrmGenerali(QWidget* parent)
    : QDialog(parent), Comun_(new QLineEdit(this)), Prov_(new QLineEdit(this)), prog_(new QLineEdit(this)),
      Commit_(new QPlainTextEdit(this)), Tit_(new QPlainTextEdit(this)), CmbDecreto_(new QComboBox(this))
{
    setWindowTitle(QStringLiteral("Dati generali struttura"));
    const auto dati = datigenerali::Correnti();
    Comun_->setText(ToQString(dati.comune));
    Prov_->setText(ToQString(dati.provincia));
    Commit_->setPlainText(ToQString(dati.committente));
    prog_->setText(ToQString(dati.progettista));
    Tit_->setPlainText(ToQString(dati.titolo));
    Tit_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Commit_->setMaximumHeight(60);
    // Tab leaves the multi-line texts too, and runs through the boxes in the order they stand.
    Commit_->setTabChangesFocus(true);
    Tit_->setTabChangesFocus(true);
    // Qt's default order is that of creation, where prog_ comes before Commit_; the chain puts
    // Commit_ between Prov_ and prog_, as on the form.
    setTabOrder(Comun_, Prov_);
    setTabOrder(Prov_, Commit_);
    setTabOrder(Commit_, prog_);
    setTabOrder(prog_, Tit_);
    setTabOrder(Tit_, CmbDecreto_);
    // Must precede the connection to textEdited below: lineEdit() returns null while the box is
    // not editable.
    CmbDecreto_->setEditable(true);
    // Text typed and confirmed with Enter does not become a new list entry, so positions stay
    // equal to those of VociDecreto.
    CmbDecreto_->setInsertPolicy(QComboBox::NoInsert);
    for (std::size_t i = 0; i < datigenerali::VociDecreto.size(); ++i) {
        const auto voce = datigenerali::VociDecreto[i];
        CmbDecreto_->addItem(QString::fromUtf8(voce.data(), static_cast<int>(voce.size())), static_cast<int>(i));
    }
    // An edition outside the list gives -1, which leaves the box without a choice; if it stays so,
    // the text names no entry and Conferma keeps the stored edition.
    CmbDecreto_->setCurrentIndex(datigenerali::PosizioneDecreto(globals::Required(globals::ParametriSismici).Decreto));

    auto* modulo = new QFormLayout;
    modulo->addRow(QStringLiteral("Comune:"), ConSuggerimento(Comun_, "Inserisci il Comune dove è ubicata la struttura"));
    modulo->addRow(QStringLiteral("Provincia:"), ConSuggerimento(Prov_, "Inserisci la provincia dove è ubicata la struttura"));
    modulo->addRow(QStringLiteral("Committente:"), ConSuggerimento(Commit_, "Inserisci Nominativo Committente"));
    modulo->addRow(QStringLiteral("Progettista:"), ConSuggerimento(prog_, "Inserisci Nominativo Progettista"));
    modulo->addRow(QStringLiteral("Descrizione Progetto:"), ConSuggerimento(Tit_, "Inesisci Titolo del Progetto"));
    modulo->addRow(QStringLiteral("Normativa di riferimento:"), CmbDecreto_);

    // Made in the order they stand, which Tab follows.
    QPushButton* aiuto = dialogs::PulsanteAiuto(datigenerali::AiutoDatiGenerali, this);
    auto* ok = new QPushButton(QStringLiteral("OK"), this);
    auto* annulla = new QPushButton(QStringLiteral("Annulla"), this);
    auto* pulsanti = new QHBoxLayout;
    pulsanti->addWidget(aiuto);
    pulsanti->addStretch();
    pulsanti->addWidget(ok);
    pulsanti->addWidget(annulla);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(modulo);
    layout->addLayout(pulsanti);

    // Only typing in the box warns at once; a choice from the list counts on OK.
    Connetti(CmbDecreto_->lineEdit(), &QLineEdit::textEdited, this, [] { datigenerali::AvvisaCambioNormativa(); });
    Connetti(ok, &QPushButton::clicked, this, &FrmGenerali::Conferma);
    // Annulla stores nothing, yet an invalidation already triggered by typing in the edition box
    // remains.
    Connetti(annulla, &QPushButton::clicked, this, &QDialog::reject);
    dialogs::PreparaCornice(this, dialogs::Collocazione::AlCentro);
}

void FrmGenerali::Conferma()
{
    // The braces fill DatiGenerali by position: comune, provincia, committente, progettista,
    // titolo. Nothing is checked, so empty boxes are passed on as empty texts.
    datigenerali::Conferma({ToStdString(Comun_->text()), ToStdString(Prov_->text()),
                            ToStdString(Commit_->toPlainText()), ToStdString(prog_->text()),
                            ToStdString(Tit_->toPlainText())},
                           ToStdString(CmbDecreto_->currentText()));
    accept();
}

}  // namespace mainwindow
