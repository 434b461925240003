/*
 * Builds the base-load dialog and keeps its widgets in step with editor_, which holds the state
 * and takes the decisions. The constructor creates the widgets, then ApriEditor loads the editor
 * and fills them. A choice of type, category or case first copies the description box into the
 * editor, calls it, and redraws through MostraStato; without that copy the redraw would overwrite
 * what the user typed. Parameter boxes write to the editor at each keystroke, and the set buttons
 * just refill their combo. Ok closes the dialog when the editor accepts the load.
 */
#include "loads/frmcaricononuovo.h"

#include "dialogs/casellenumeriche.h"
#include "dialogs/cornicedialogo.h"
#include "dialogs/rigaetichettata.h"
#include "dialogs/sceltacomeclic.h"
#include "loads/catalogo.h"
#include "loads/frmsetcarico.h"
#include "model/carichicasi.h"
#include "platform/messageboxes.h"
#include "platform/qt/connetti.h"
#include "platform/qt/immagini.h"
#include "platform/qt/qttext.h"
#include "projectfiles/esito.h"
#include "textio/files.h"
#include "textio/numbers.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QTreeWidget>
#include <QVBoxLayout>

using platform::qt::Connetti;
using platform::qt::ToQString;

namespace {

// Tree nodes hold their type; the root holds -1.
constexpr int RuoloTipo = Qt::UserRole;

// Looks the name up with at(), so a type outside the catalogue throws instead of reading past the
// names.
std::string NomeTipo(int16_t tipo)
{
    return std::string("\"") + carichi::NomiTipi.at(static_cast<std::size_t>(tipo)) + "\"";
}

// The refusal of a type change across "Solaio": how many panels carry the load, the first of
// them as the run's checks name a panel, and the two remedies.
std::string TestoTipoBloccato(const carichi::TipoBloccato& b, int16_t tipo)
{
    const std::string assegnato = NomeTipo(b.tipoAssegnato);
    const std::string primo = "il pannello " + b.primo.chiave + " alla quota n. " + std::to_string(b.primo.quota);
    // Chooses singular or plural in both sentences: one panel gives "a 1 pannello" and "lo
    // seleziona", three give "a 3 pannelli, il primo è" and "li seleziona".
    const bool uno = b.pannelli == 1;
    const std::string pannelli =
        uno ? "a 1 pannello, " + primo + ", e la sua incidenza è data"
            : "a " + std::to_string(b.pannelli) + " pannelli, il primo è " + primo + ", e l'incidenza di ciascuno è data";
    return "Impossibile cambiare il tipo del carico \"" + b.descr + "\" da " + assegnato + " a " + NomeTipo(tipo) +
           ": il carico è assegnato " + pannelli + " per il tipo " + assegnato + ".\r\n" +
           "Togliere prima il carico dai pannelli con \"Modifica o Azzera Carichi ai Pannelli\" (\"Vedi Carichi sui "
           "Pannelli\" " + (uno ? "lo" : "li") + " seleziona), oppure creare un nuovo carico base.";
}

}  // namespace

// The editor is built before the body runs because the title and the parameter frames read it. The
// widgets must all exist before ApriEditor, which writes into them. The editor keeps a reference
// to `elenco`, so the list must outlive the dialog.
FrmCaricoNuovo::FrmCaricoNuovo(carichi::ElencoCarichiBase& elenco, std::optional<int64_t> riga, QWidget* parent)
    : QDialog(parent), editor_(elenco, riga)
{
    setWindowTitle(ToQString(editor_.Titolo()));
    auto* layout = new QVBoxLayout(this);
    auto* corpo = new QHBoxLayout;
    corpo->addWidget(CreaAlbero());
    corpo->addWidget(CreaColonna());
    layout->addLayout(corpo);
    layout->addWidget(CreaPulsanti());
    ApriEditor();
    dialogs::PreparaCornice(this, dialogs::Collocazione::AlQuarto);
}

QWidget* FrmCaricoNuovo::CreaAlbero()
{
    Treesezioni_ = new QTreeWidget(this);
    Treesezioni_->setHeaderHidden(true);
    Treesezioni_->setAccessibleName(QStringLiteral("Tipo di carico"));
    Treesezioni_->setMinimumSize(260, 300);
    const auto prepara = [](QTreeWidgetItem* nodo, int16_t tipo) {
        nodo->setData(0, RuoloTipo, tipo);
        nodo->setIcon(0, platform::qt::ImmagineModulo(carichi::ImmagineNodo(tipo)));
    };
    auto* radice = new QTreeWidgetItem(Treesezioni_, {QStringLiteral("Scegli il carico:")});
    // The types are added under the root in order, so child t is type t; MostraStato relies on
    // this to select the node of the current type.
    prepara(radice, -1);
    for (int16_t t = 0; t < carichi::NumeroTipi; ++t)
        prepara(new QTreeWidgetItem(radice, {QString::fromUtf8(carichi::NomiTipi[static_cast<std::size_t>(t)])}), t);
    radice->setExpanded(true);
    dialogs::SceltaComeClic(Treesezioni_, [this](QTreeWidgetItem* nodo) { ScegliNodo(nodo); });
    return Treesezioni_;
}

QWidget* FrmCaricoNuovo::CreaColonna()
{
    auto* colonna = new QWidget(this);
    auto* layout = new QVBoxLayout(colonna);
    auto* dati = new QFormLayout;
    descr_ = new QLineEdit(colonna);
    descr_->setToolTip(QStringLiteral("Inserisci una descrizione univoca del carico"));
    dati->addRow(QStringLiteral("Descrizione :"), descr_);
    CmbCategoria_ = new QComboBox(colonna);
    CmbCategoria_->setToolTip(QStringLiteral("Tipo di azioni"));
    // Added in catalogue order, so that the combo index is the category number that
    // ScegliCategoria receives and MostraStato sets.
    for (const char* nome : carichi::NomiCategorie)
        CmbCategoria_->addItem(QString::fromUtf8(nome));
    dati->addRow(QStringLiteral("Categoria :"), CmbCategoria_);
    layout->addLayout(dati);
    // activated comes from a user's choice and not from setCurrentIndex, so MostraStato can set
    // the index without starting this handler again. The other two combos rely on the same.
    Connetti(CmbCategoria_, qOverload<int>(&QComboBox::activated), this, &FrmCaricoNuovo::ScegliCategoria);

    auto* coefficienti = new QGroupBox(QStringLiteral("Coefficienti di combinazione"), colonna);
    auto* riga = new QHBoxLayout(coefficienti);
    // Each pair holds the address of a member, so the loop creates the box and stores it in
    // TxtY0_, TxtY1_ or TxtY2_. The boxes are read-only: MostraStato writes them from the editor's
    // psi.
    for (auto [casella, indice] : {std::pair{&TxtY0_, "0j"}, std::pair{&TxtY1_, "1j"}, std::pair{&TxtY2_, "2j"}}) {
        *casella = new QLineEdit(coefficienti);
        (*casella)->setReadOnly(true);
        (*casella)->setAlignment(Qt::AlignCenter);
        (*casella)->setToolTip(QStringLiteral("Coefficiente di combinazione"));
        riga->addWidget(dialogs::EtichettaDi(QStringLiteral("\u03c8") + QString::fromLatin1(indice), *casella));
        riga->addWidget(*casella);
    }
    layout->addWidget(coefficienti);

    auto* set = new QFormLayout;
    CmbSet_ = new QComboBox(colonna);
    CmbSet_->setToolTip(QStringLiteral("Set di Carico"));
    // The combo index is the position in the editor's list of sets; a negative index means no set
    // chosen.
    Connetti(CmbSet_, qOverload<int>(&QComboBox::activated), this,
             [this](int indice) { editor_.setScelto = indice < 0 ? std::nullopt : std::optional<int32_t>(indice); });
    set->addRow(QStringLiteral("Set Carico :"), CmbSet_);
    layout->addLayout(set);
    auto* pulsantiSet = new QHBoxLayout;
    auto* nuovoSet = dialogs::Pulsante("xpCmdNuovoSet", QStringLiteral("Nuovo Set"), colonna);
    auto* modificaSet = dialogs::Pulsante("xpCmdModificaSet", QStringLiteral("Modifica Set"), colonna);
    auto* eliminaSet = dialogs::Pulsante("xpCmdEiminaSet", QStringLiteral("Elimina Set"), colonna);
    pulsantiSet->addWidget(nuovoSet);
    pulsantiSet->addWidget(modificaSet);
    pulsantiSet->addWidget(eliminaSet);
    layout->addLayout(pulsantiSet);
    Connetti(nuovoSet, &QPushButton::clicked, this, &FrmCaricoNuovo::NuovoSet);
    Connetti(modificaSet, &QPushButton::clicked, this, &FrmCaricoNuovo::ModificaSet);
    Connetti(eliminaSet, &QPushButton::clicked, this, &FrmCaricoNuovo::EliminaSet);

    telai_ = new QStackedWidget(colonna);
    // The invitation is page 0 and the frame of type t is page t + 1, an offset that MostraStato
    // applies when it picks the page.
    auto* invito = new QGroupBox(colonna);
    (new QVBoxLayout(invito))->addWidget(new QLabel(QStringLiteral("Scegli un Carico dall'albero a sinistra:"), invito));
    telai_->addWidget(invito);
    for (int16_t t = 0; t < carichi::NumeroTipi; ++t)
        telai_->addWidget(CreaTelaio(t));
    layout->addWidget(telai_);

    auto* caso = new QFormLayout;
    cmbverifica_ = new QComboBox(colonna);
    cmbverifica_->setToolTip(QStringLiteral("Combinazione di carico"));
    // Index c is the load case number itself, so the index passes unchanged between the combo and
    // the editor.
    for (int c = 0; c < NumeroCasiCarico; ++c)
        cmbverifica_->addItem(QStringLiteral("Caso di carico ") + ToQString(carichi::LetteraCaso(c)));
    Connetti(cmbverifica_, qOverload<int>(&QComboBox::activated), this, &FrmCaricoNuovo::ScegliCaso);
    caso->addRow(QStringLiteral("Combinazione:"), cmbverifica_);
    layout->addLayout(caso);
    return colonna;
}

// Builds the frame of one type with just the boxes that the type has, and records each in txtp_ so
// that MostraStato and Ok can reach it.
QWidget* FrmCaricoNuovo::CreaTelaio(int16_t tipo)
{
    const char* titolo = tipo == carichi::TipoSolaio ? "Carico da solaio" : carichi::NomiTipi[static_cast<std::size_t>(tipo)];
    auto* telaio = new QGroupBox(QString::fromUtf8(titolo), this);
    auto* layout = new QFormLayout(telaio);
    const auto& caselle = carichi::CaselleTipo(tipo);
    for (std::size_t k = 0; k < 5; ++k) {
        // The entry in txtp_ stays null for a box the type lacks, hence the null test in
        // MostraStato.
        if (!caselle[k].presente)
            continue;
        auto* casella = dialogs::CasellaNumerica(ToQString(editor_.parametri[static_cast<std::size_t>(tipo)][k]),
                                                 dialogs::FiltroTasti::Decimale, telaio);
        casella->setAlignment(Qt::AlignCenter);
        // k counts from 0, so 1 and 3 are p2 and p4, the two ratios.
        if (k == 1 || k == 3)
            casella->setToolTip(k == 1 ? QStringLiteral("Rapporto a/L") : QStringLiteral("Rapporto b/L"));
        // textEdited is sent for the user's typing and not for setText, so a redraw does not write
        // back into the editor. The raw text is stored, even when it is not yet a number; it is
        // judged at Ok.
        Connetti(casella, &QLineEdit::textEdited, this, [this, tipo, k](const QString& testo) {
            editor_.parametri[static_cast<std::size_t>(tipo)][k] = testo.toStdString();
        });
        txtp_[static_cast<std::size_t>(tipo)][k] = casella;
        layout->addRow(QString::fromUtf8(caselle[k].etichetta), casella);
    }
    return telaio;
}

QWidget* FrmCaricoNuovo::CreaPulsanti()
{
    auto* riga = new QWidget(this);
    auto* layout = new QHBoxLayout(riga);
    layout->addWidget(dialogs::PulsanteAiuto(dialogs::AiutoCarichi, riga));
    layout->addStretch();
    auto* ok = dialogs::Pulsante("CmdOK", QStringLiteral("Ok"), riga, true);
    auto* annulla = dialogs::Pulsante("CmdAnnulla", QStringLiteral("Annulla"), riga);
    layout->addWidget(ok);
    layout->addWidget(annulla);
    Connetti(ok, &QPushButton::clicked, this, &FrmCaricoNuovo::Ok);
    Connetti(annulla, &QPushButton::clicked, this, &QDialog::reject);
    return riga;
}

void FrmCaricoNuovo::ApriEditor()
{
    // Stays empty when Apri throws: the failure is reported, the form is still filled with the
    // state the editor has, and no question about the case follows.
    std::optional<int16_t> casoDaConfermare;
    try {
        casoDaConfermare = editor_.Apri();
    } catch (const textio::FileError& errore) {
        projectfiles::SegnalaFile("Impossibile leggere il File ", errore.Path());
    }
    RiempiSet();
    // Must come before ScegliCaso below, which copies the description box back into the editor:
    // with the box still empty, the stored description would be lost.
    MostraStato();
    if (!casoDaConfermare)
        return;
    // The combo shows the stored case while ScegliCaso asks about it. On No the redraw returns it
    // to the category's default.
    cmbverifica_->setCurrentIndex(*casoDaConfermare);
    ScegliCaso(*casoDaConfermare);
}

// Rebuilds the combo in the order of the working copy, so that an index stays a valid position in
// it. Without a chosen set the index is -1 and the combo shows no entry.
void FrmCaricoNuovo::RiempiSet()
{
    CmbSet_->clear();
    for (const auto& set : editor_.Elenco().Set())
        CmbSet_->addItem(ToQString(carichi::ElencoCarichiBase::VoceSet(set)));
    CmbSet_->setCurrentIndex(editor_.setScelto.value_or(-1));
}

// Writes the whole editor state into the widgets, except the set combo, which RiempiSet fills.
// Callers must already have saved the description box in the editor.
void FrmCaricoNuovo::MostraStato()
{
    descr_->setText(ToQString(editor_.descrizione));
    descr_->setEnabled(editor_.descrizioneAbilitata);
    CmbCategoria_->setEnabled(editor_.categoriaAbilitata);
    CmbCategoria_->setCurrentIndex(editor_.Categoria());
    const std::array<float, 3> psi = editor_.psi ? std::array<float, 3>{editor_.psi->psi0, editor_.psi->psi1, editor_.psi->psi2}
                                                 : std::array<float, 3>{1, 1, 1};
    const auto caselle = Psi();
    for (std::size_t i = 0; i < 3; ++i) {
        caselle[i]->setText(ToQString(textio::SingleToText(psi[i])));
        caselle[i]->setEnabled(editor_.categoriaAbilitata);
    }
    cmbverifica_->setCurrentIndex(editor_.Caso());
    // Type 0 shows page 1; no type shows page 0, the invitation.
    telai_->setCurrentIndex(editor_.tipo ? *editor_.tipo + 1 : 0);
    // Refreshes the frames of all types, not just the visible one, so a hidden frame is up to date
    // when its type is chosen.
    for (int16_t t = 0; t < carichi::NumeroTipi; ++t)
        for (std::size_t k = 0; k < 5; ++k)
            if (auto* casella = txtp_[static_cast<std::size_t>(t)][k])
                casella->setText(ToQString(editor_.parametri[static_cast<std::size_t>(t)][k]));
    // Selects the node when a load with a type is opened and the tree has no current item yet.
    // Once the user has picked a node, the selection is left alone.
    if (editor_.tipo && Treesezioni_->currentItem() == nullptr)
        Treesezioni_->setCurrentItem(Treesezioni_->topLevelItem(0)->child(*editor_.tipo));
}

void FrmCaricoNuovo::ScegliNodo(QTreeWidgetItem* nodo)
{
    editor_.descrizione = descr_->text().toStdString();
    // The root's -1 becomes an empty type; the other nodes give their type number.
    const int tipo = nodo->data(0, RuoloTipo).toInt();
    editor_.ScegliTipo(tipo < 0 ? std::nullopt : std::optional<int16_t>(static_cast<int16_t>(tipo)));
    MostraStato();
}

// Catches the read failure here, so that its callers go on to redraw with the case that the editor
// sets even then.
void FrmCaricoNuovo::LeggiCategoria(int16_t categoria)
{
    try {
        editor_.ScegliCategoria(categoria);
    } catch (const textio::FileError& errore) {
        projectfiles::SegnalaFile("Impossibile leggere il File ", errore.Path());
    }
}

void FrmCaricoNuovo::ScegliCategoria(int categoria)
{
    editor_.descrizione = descr_->text().toStdString();
    LeggiCategoria(static_cast<int16_t>(categoria));
    MostraStato();
}

// A congruent case is taken without a question. If the category's default is B and the user picks
// C, the box appears: Yes keeps C, while No chooses the present category again, which restores B
// and reads its psi anew.
void FrmCaricoNuovo::ScegliCaso(int caso)
{
    const auto scelto = static_cast<int16_t>(caso);
    editor_.descrizione = descr_->text().toStdString();
    if (editor_.CasoIncongruente(scelto) &&
        !platform::AskYesNo("Il caso di carico scelto non è congruente con i coefficienti di combinazione. "
                            "Vuoi continuare ?"))
        LeggiCategoria(editor_.Categoria());
    else
        editor_.ScegliCaso(scelto);
    // Needed after a No as well, since the combo already displays the refused case.
    MostraStato();
}

// Cancelling the description dialog clears the chosen set, so the refilled combo shows none. No
// redraw of the other widgets follows, so the description box needs no saving here.
void FrmCaricoNuovo::NuovoSet()
{
    if (const auto descr = FrmSetCarico::Chiedi({}, this))
        editor_.NuovoSet(*descr);
    else
        editor_.setScelto.reset();
    RiempiSet();
}

void FrmCaricoNuovo::ModificaSet()
{
    // With no set chosen the button does nothing.
    if (!editor_.setScelto)
        return;
    const auto& set = editor_.Elenco().Set().at(static_cast<std::size_t>(*editor_.setScelto));
    if (const auto descr = FrmSetCarico::Chiedi(set.descr, this))
        editor_.RinominaSetScelto(*descr);
    else
        editor_.setScelto.reset();
    RiempiSet();
}

void FrmCaricoNuovo::EliminaSet()
{
    // The editor asks the user itself; the combo is refilled whatever the answer, so it matches
    // the list and the current choice.
    editor_.EliminaSetScelto();
    RiempiSet();
}

void FrmCaricoNuovo::Ok()
{
    // Just the description needs copying: the parameter texts reached the editor as they were
    // typed, and the other choices when they were made.
    editor_.descrizione = descr_->text().toStdString();
    const auto esito = editor_.Ok();
    if (esito.tipoBloccato)
        platform::ShowMessage(TestoTipoBloccato(*esito.tipoBloccato, *editor_.tipo), platform::ButtonSet::Ok,
                              platform::Icon::Exclamation, "Messaggio importante");
    // The returned index 0..4 counts the boxes of the chosen type, so both are needed to find the
    // one to mark.
    if (esito.casellaErrata && editor_.tipo)
        dialogs::SegnaErrata(Parametro(*editor_.tipo, *esito.casellaErrata));
    // After a refusal the dialog stays open with the user's entries, ready to be corrected.
    if (esito.accettato)
        accept();
}
