/*
 * Holds two dialogs: a table of load conditions and the editor for one of them. FrmCdc loads
 * elenco_ from the model, hands it by reference to FrmCdcNuova for adding or changing a row, and
 * rebuilds its table from elenco_ afterwards. A row's index in the table doubles as its position
 * in elenco_, so both must keep the same order. The editor does no number checking of its own: it
 * copies the texts into editor_, lets editor_.Ok() judge them and shows the verdict on the boxes.
 * FrmCdc can also append a set of recommended combinations read from a table file.
 */
#include "loads/frmcdc.h"

#include "calculation/invalidacalcolo.h"
#include "dialogs/casellenumeriche.h"
#include "dialogs/cornicedialogo.h"
#include "dialogs/elencoreport.h"
#include "dialogs/rigaetichettata.h"
#include "loads/catalogo.h"
#include "model/carichicasi.h"
#include "platform/messageboxes.h"
#include "platform/qt/connetti.h"
#include "platform/qt/qttext.h"
#include "projectfiles/esito.h"
#include "textio/files.h"

#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

using platform::qt::Connetti;
using platform::qt::ToQString;

namespace {

// Two leading columns, one for each load case and one closing column: with the eight cases A to H
// that makes 11. Riempi builds its cells in this same order, so a column added here needs its cell
// there.
std::vector<dialogs::ColonnaElenco> Colonne()
{
    std::vector<dialogs::ColonnaElenco> colonne = {{"n° C: di C.", 1500}, {"Descrizione", 3500}};
    for (int c = 0; c < NumeroCasiCarico; ++c)
        colonne.push_back({ToQString(carichi::LetteraCaso(c)), 500, Qt::AlignHCenter});
    colonne.push_back({"Spettro", 1000, Qt::AlignHCenter});
    return colonne;
}

}  // namespace

FrmCdc::FrmCdc(QWidget* parent) : QDialog(parent), elenco_(carichi::ElencoCondizioni::DaModello())
{
    setWindowTitle(QStringLiteral("Gestione Condizioni di Carico"));
    auto* layout = new QVBoxLayout(this);
    lstcc_ = dialogs::ElencoReport(Colonne(), this);
    lstcc_->setAccessibleName(QStringLiteral("Condizioni di carico"));
    lstcc_->setMinimumSize(673, 220);
    dialogs::SceltaSegueCorrente(lstcc_);
    layout->addWidget(lstcc_);
    auto* pulsanti = new QHBoxLayout;
    pulsanti->addWidget(dialogs::PulsanteAiuto(dialogs::AiutoCarichi, this));
    auto* chiudi = dialogs::Pulsante("CmdChiudi", QStringLiteral("Chiudi"), this, true);
    auto* annulla = dialogs::Pulsante("xpCmdAnnulla", QStringLiteral("Annulla"), this);
    auto* nuova = dialogs::Pulsante("CmdNuova", QStringLiteral("Nuova"), this);
    auto* modifica = dialogs::Pulsante("CmdModifica", QStringLiteral("Modifica "), this);
    auto* elimina = dialogs::Pulsante("CmdElimina", QStringLiteral("Elimina"), this);
    auto* consigli = dialogs::Pulsante("CmdConsigli", QStringLiteral("Combinazioni consigliate"), this);
    for (auto* p : {chiudi, annulla, nuova, modifica, elimina, consigli})
        pulsanti->addWidget(p);
    layout->addLayout(pulsanti);
    Connetti(chiudi, &QPushButton::clicked, this, &FrmCdc::Chiudi);
    Connetti(annulla, &QPushButton::clicked, this, &QDialog::reject);
    Connetti(nuova, &QPushButton::clicked, this, &FrmCdc::Nuova);
    Connetti(modifica, &QPushButton::clicked, this, [this] { Modifica(true); });
    Connetti(lstcc_, &QTreeWidget::itemDoubleClicked, this, [this] { Modifica(false); });
    Connetti(elimina, &QPushButton::clicked, this, &FrmCdc::Elimina);
    Connetti(consigli, &QPushButton::clicked, this, &FrmCdc::Consigliate);
    Riempi();
    dialogs::PreparaCornice(this, dialogs::Collocazione::AlQuarto);
}

void FrmCdc::Riempi()
{
    std::vector<std::vector<std::string>> righe;
    for (const auto& r : elenco_.Righe()) {
        std::vector<std::string> testi = {r.etichetta, r.descr};
        // The multipliers go between the description and the spectrum text, so that each lands
        // under the letter of its case.
        testi.insert(testi.end(), r.coeff.begin(), r.coeff.end());
        testi.push_back(r.spettro);
        righe.push_back(std::move(testi));
    }
    dialogs::RiempiElenco(lstcc_, righe, true);
}

void FrmCdc::Nuova()
{
    FrmCdcNuova editor(elenco_, std::nullopt, this);
    editor.exec();
    // Runs whatever exec returned, so even a cancelled editor invalidates the calculation.
    cad::InvalidaCalcolo();
    Riempi();
}

// "Modifica " invalidates whether the editor was confirmed or not; a double-click only when
// the editor itself did.
void FrmCdc::Modifica(bool invalida)
{
    const int riga = dialogs::RigaScelta(lstcc_);
    if (riga < 0)
        return;
    // Here the position itself identifies the condition. It stays valid while the editor is open
    // because exec is modal and this dialog's buttons cannot change the list meanwhile.
    FrmCdcNuova editor(elenco_, riga, this);
    editor.exec();
    if (invalida)
        cad::InvalidaCalcolo();
    Riempi();
}

void FrmCdc::Elimina()
{
    // The lambda supplies the question for the row in hand; without a returned row nothing is
    // deleted and the table is not rebuilt.
    if (const auto riga = dialogs::RigaDaEliminare(lstcc_, [this](int r) { return elenco_.DomandaElimina(r); })) {
        elenco_.Elimina(*riga);
        Riempi();
    }
}

void FrmCdc::Consigliate()
{
    if (!platform::AskYesNo("Sei sicuro di voler generare le combinazioni di carico consigliate ?"))
        return;
    try {
        // The table is read completely before AggiungiConsigliate is called, because its result is
        // the argument. A file that cannot be read therefore leaves elenco_ as it was, and the
        // handler ends after reporting the path.
        elenco_.AggiungiConsigliate(carichi::LeggiCombinazioniConsigliate(carichi::TabellaCombinazioniConsigliate()));
    } catch (const textio::FileError& errore) {
        projectfiles::SegnalaFile("Impossibile leggere il File ", errore.Path());
        return;
    }
    // The new rows are put in the table before the notice opens, so the user can see them behind
    // it.
    Riempi();
    platform::ShowMessage(carichi::AvvertenzaCombinazioni(), platform::ButtonSet::Ok, platform::Icon::Information,
                          "Avvertenza");
}

void FrmCdc::Chiudi()
{
    elenco_.Chiudi();
    accept();
}

// The body reads its title, description and multipliers from editor_, which the initializer list
// has already built from the list and the position. A position of nullopt comes from Nuova, a row
// index from Modifica.
FrmCdcNuova::FrmCdcNuova(carichi::ElencoCondizioni& elenco, std::optional<int32_t> posizione, QWidget* parent)
    : QDialog(parent), editor_(elenco, posizione)
{
    setWindowTitle(ToQString(editor_.Titolo()));
    auto* layout = new QVBoxLayout(this);
    auto* titolo = new QLabel(QStringLiteral("COMBINAZIONI STATICHE"), this);
    dialogs::Grassetto(titolo);
    layout->addWidget(titolo);
    auto* descrizione = new QHBoxLayout;
    txtcc_ = new QLineEdit(ToQString(editor_.descrizione), this);
    descrizione->addWidget(dialogs::EtichettaDi(QStringLiteral("Descrizione C. di C.:"), txtcc_));
    descrizione->addWidget(txtcc_);
    layout->addLayout(descrizione);
    auto* griglia = new QGridLayout;
    // Each case takes one grid column, with the letter in row 0 and its box in row 1. The slot in
    // txtval_ is the case number, which Valore() and Ok() depend on: case 2 is the box under C and
    // goes back into editor_.valori[2].
    for (int c = 0; c < NumeroCasiCarico; ++c) {
        auto* lettera = new QLabel(ToQString(carichi::LetteraCaso(c)), this);
        dialogs::Grassetto(lettera);
        lettera->setAlignment(Qt::AlignCenter);
        griglia->addWidget(lettera, 0, c);
        auto* casella = dialogs::CasellaNumerica(ToQString(editor_.valori[static_cast<std::size_t>(c)]),
                                                 dialogs::FiltroTasti::Decimale, this);
        casella->setMaximumWidth(60);
        casella->setAlignment(Qt::AlignCenter);
        lettera->setBuddy(casella);  // the case's letter names its multiplier to a screen reader
        txtval_[static_cast<std::size_t>(c)] = casella;
        griglia->addWidget(casella, 1, c);
    }
    layout->addLayout(griglia);
    auto* linea = new QFrame(this);
    linea->setFrameShape(QFrame::HLine);
    layout->addWidget(linea);
    QString legenda = QStringLiteral("LEGENDA:\nA - Azioni permanenti (peso p.)- a sfavore di sicurezza\nB - Azioni variabili di base ");
    // C to G share one wording, so the loop adds five lines; with A, B and H the legend covers all
    // eight letters.
    for (char c = 'C'; c <= 'G'; ++c)
        legenda += QStringLiteral("\n") + QChar(c) + QStringLiteral("- Azioni variabili tra loro indipendenti");
    legenda += QStringLiteral("\nH - Azioni permanenti - a favore di sicurezza");
    layout->addWidget(new QLabel(legenda, this));
    auto* nota = new QLabel(QStringLiteral("Per la modfica delle Combinazioni Sismiche vai in Parametri Sismici"), this);
    nota->setAlignment(Qt::AlignCenter);
    nota->setFrameShape(QFrame::Box);
    nota->setStyleSheet(QStringLiteral("color: #800000"));
    layout->addWidget(nota);
    auto* pulsanti = new QHBoxLayout;
    auto* aiuto = dialogs::PulsanteAiuto(dialogs::AiutoCarichi, this);
    auto* ok = dialogs::Pulsante("CmdOk", QStringLiteral("Ok"), this, true);
    auto* annulla = dialogs::Pulsante("CmdAnnulla", QStringLiteral("Annulla"), this);
    pulsanti->addWidget(aiuto);
    pulsanti->addStretch();
    pulsanti->addWidget(ok);
    pulsanti->addWidget(annulla);
    layout->addLayout(pulsanti);
    Connetti(ok, &QPushButton::clicked, this, &FrmCdcNuova::Ok);
    Connetti(annulla, &QPushButton::clicked, this, &QDialog::reject);
    dialogs::PreparaCornice(this, dialogs::Collocazione::AlQuarto);
}

// Qt can send more than one show event to the same dialog, for instance after it was hidden, and
// avvisato_ limits the notice to the first. The flag is set before the call, so a further show
// event that arrives while the notice is running returns early.
void FrmCdcNuova::showEvent(QShowEvent* evento)
{
    QDialog::showEvent(evento);
    if (avvisato_)
        return;
    avvisato_ = true;
    platform::EseguiAlConfine([this] { editor_.AvvisoAllApertura(); });
}

void FrmCdcNuova::Ok()
{
    editor_.descrizione = txtcc_->text().toStdString();
    // The texts are handed over as typed. They go into editor_ even if it then refuses them, which
    // does no harm to a second try because each press of Ok copies all the boxes again.
    for (std::size_t c = 0; c < txtval_.size(); ++c)
        editor_.valori[c] = txtval_[c]->text().toStdString();
    const auto esito = editor_.Ok();
    // All marks are cleared before a new one is set, so an old error does not linger: if C was
    // wrong on the first try and F on the second, only F stays marked.
    for (auto* casella : txtval_)
        dialogs::SegnaCorretta(casella);
    if (esito.casellaErrata)
        dialogs::SegnaErrata(Valore(*esito.casellaErrata));
    // A refusal keeps the dialog open with the texts in place. The two results are tested
    // separately, since casellaErrata may be empty and then no box is marked.
    if (esito.accettato)
        accept();
}
