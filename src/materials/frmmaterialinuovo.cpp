/*
 * Lays out the material editor and keeps its widgets in step with an EditorMateriale owned by the
 * caller. The constructor creates the widgets, files boxes and lists in two arrays indexed by
 * their enums, and connects them last; Prepara then loads the model and fills the widgets. From
 * there a user action calls the model, and Aggiorna usually copies texts, colours, enabled flags
 * and focus back. The connections use signals that fire on user input alone, so this copying does
 * not call the model again.
 */
#include "materials/frmmaterialinuovo.h"

#include "dialogs/casellenumeriche.h"
#include "dialogs/cornicedialogo.h"
#include "dialogs/iniziovisibile.h"
#include "dialogs/rigaetichettata.h"
#include "materials/editormateriale.h"
#include "materials/finestreinformative.h"
#include "platform/qt/connetti.h"
#include "platform/qt/immagini.h"
#include "platform/qt/qttext.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace materials {

using platform::qt::Connetti;
using platform::qt::ToQString;
using platform::qt::ToStdString;

namespace {

constexpr int32_t AiutoEditore = 18;

// The literals contain characters such as "φ" and "cm²" and are read as UTF-8.
QString U(const char* testo) { return QString::fromUtf8(testo); }

// The frame is made without a parent; the layout it is later added to gives it one.
QGroupBox* Cornice(const char* titolo)
{
    auto* cornice = new QGroupBox(U(titolo));
    cornice->setStyleSheet("QGroupBox { color: blue; font-weight: bold; font-family: 'Times New Roman'; }");
    return cornice;
}

// A label, the control and its unit on one line of a grid.
void Riga(QGridLayout* griglia, const char* etichetta, QWidget* controllo, const char* unita = "")
{
    // The helper returns the row it used, and the unit goes in column 2 of that same row. An
    // omitted unit still adds an empty label there.
    const int r = dialogs::RigaEtichettata(griglia, U(etichetta), controllo);
    griglia->addWidget(new QLabel(U(unita)), r, 2);
}

// Forato leaves the switch and shares the final return, so a value outside the cases also gets a
// valid image name.
const char* NomeImmagine(ImmagineElemento immagine)
{
    switch (immagine) {
    case ImmagineElemento::Pieno: return "elemento-pieno";
    case ImmagineElemento::Semipieno: return "elemento-semipieno";
    case ImmagineElemento::Forato: break;
    }
    return "elemento-forato";
}

// Changes only the Base colour in a copy of the control's palette. False writes white explicitly,
// which is how an earlier red is removed.
void Colora(QWidget* controllo, bool rosso)
{
    QPalette tavolozza = controllo->palette();
    tavolozza.setColor(QPalette::Base, rosso ? Qt::red : Qt::white);
    controllo->setPalette(tavolozza);
}

}  // namespace

// Collega comes last because it dereferences the entries of caselle_ and elenchi_, which the Crea
// functions fill. The model is not loaded here; that is left to Prepara. The editor is held by
// reference and must outlive the window.
FrmMaterialiNuovo::FrmMaterialiNuovo(EditorMateriale& editor, QWidget* genitore)
    : QDialog(genitore), editor_(editor)
{
    setWindowTitle("Materiale");
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(CreaRiga());
    auto* frames = new QHBoxLayout;
    frames->addWidget(CreaBlocco());
    frames->addWidget(CreaMuratura());
    frames->addWidget(CreaProgetto());
    layout->addLayout(frames);
    layout->addWidget(CreaPulsanti());
    Collega();
}

QWidget* FrmMaterialiNuovo::CreaRiga()
{
    auto* riga = new QWidget;
    auto* griglia = new QGridLayout(riga);
    // The list is created before its label, although it sits a row below, because the label is
    // built for an existing control.
    griglia->addWidget(NuovoElenco(materials::Elenco::CmbM6, "Seleziona Materiale", true), 1, 0);
    QComboBox* nome = Elenco(materials::Elenco::CmbM6);
    griglia->addWidget(dialogs::EtichettaDi("Tipo Muratura", nome), 0, 0);
    nome->setMinimumWidth(380);
    // Only a choice from the list copies an archive entry: a typed name stays typed when the
    // box is left, even one that names an entry, so neither completion nor the box's own
    // match on leaving may choose the entry.
    nome->setCompleter(nullptr);
    // lineEdit() is non-null here because the list was created as editable. With a null receiver
    // method, this removes all connections from that signal to the combo box.
    QObject::disconnect(nome->lineEdit(), &QLineEdit::editingFinished, nome, nullptr);
    auto* inserisci = new QPushButton(U("Inserisci nell'archivio generale"));
    inserisci->setObjectName("xpCmd1");
    auto* elimina = new QPushButton(U("Elimina dall'archivio generale"));
    elimina->setObjectName("xpCmd2");
    Collega(inserisci, &EditorMateriale::InserisciInArchivio);
    Collega(elimina, &EditorMateriale::EliminaDaArchivio);
    griglia->addWidget(inserisci, 1, 1);
    griglia->addWidget(elimina, 1, 2);
    auto* riferimento = Cornice("Riferimento normativo per la scelta delle caratteristiche meccaniche");
    auto* opzioni = new QVBoxLayout(riferimento);
    // Both radio buttons become children of the same group box, which makes them mutually
    // exclusive. Their captions here are provisional: Aggiorna sets both again.
    opt1_ = new QRadioButton("Muratura nuova");
    opt1_->setObjectName("Opt1");
    opt2_ = new QRadioButton("Muratura esistente");
    opt2_->setObjectName("Opt2");
    opzioni->addWidget(opt1_);
    opzioni->addWidget(opt2_);
    opzioni->addWidget(new QLabel("O.P.C.M. 20 Marzo 2003 n. 3274 "));
    griglia->addWidget(riferimento, 2, 0, 1, 3);
    return riga;
}

QWidget* FrmMaterialiNuovo::CreaBlocco()
{
    auto* cornice = Cornice("Caratteristiche del blocco ");
    auto* griglia = new QGridLayout(cornice);
    Riga(griglia, "Tipo elemento", NuovoElenco(materials::Elenco::CmbM1, "Tipologia del blocco", true));
    Riga(griglia, "Elemento", NuovoElenco(materials::Elenco::CmbM2, "Classificazione elemento"));
    Riga(griglia, "Categoria", NuovoElenco(materials::Elenco::CmbCategoria, "Categoria elemento "));
    Riga(griglia, "Direzione foratura", NuovoElenco(materials::Elenco::CmbM3, "Dirzione della fortura"));
    Riga(griglia, "φ", NuovaCasella(materials::Casella::TxtM2, " Percentuale di Foratura "), "%");
    Riga(griglia, "A", NuovaCasella(materials::Casella::TxtM3, " Area del Blocco "), "cm²");
    Riga(griglia, "f", NuovaCasella(materials::Casella::TxtM4, " Area dei Fori "), "cm²");
    Riga(griglia, "fbk", NuovaCasella(materials::Casella::TxtM5, " Resistenza Caratteristica  nella Direzione Portante "),
         "N/mm²");
    Riga(griglia, "fb'k",
         NuovaCasella(materials::Casella::TxtM6,
                      "Resistenza Caratteristica  nella Direzione Perpendicolare a quella Portante "),
         "N/mm²");
    // Under fbk, where the user types it: why the table gives no fk, in room kept for it.
    avvisoFbk_ = new QLabel;
    avvisoFbk_->setObjectName("AvvisoFbk");
    avvisoFbk_->setWordWrap(true);
    avvisoFbk_->setStyleSheet("color: rgb(192, 0, 0);");
    // Room for three lines is reserved even while the text is empty, so a notice of up to three
    // lines does not push the picture down. With a line spacing of 16 pixels that is 48.
    avvisoFbk_->setMinimumHeight(3 * avvisoFbk_->fontMetrics().lineSpacing());
    avvisoFbk_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // rowCount() is the index of the next free row, so the notice goes below the rows added so far
    // and spans caption, box and unit.
    griglia->addWidget(avvisoFbk_, griglia->rowCount(), 0, 1, 3);
    immagine_ = new QLabel;
    immagine_->setObjectName("Image1");
    immagine_->setFrameShape(QFrame::Box);
    // The size is fixed because Aggiorna derives the picture's size from it: 144 x 96 less 4 each
    // way gives 140 x 92.
    immagine_->setFixedSize(144, 96);
    griglia->addWidget(immagine_, griglia->rowCount(), 0, 1, 3, Qt::AlignCenter);
    return cornice;
}

QWidget* FrmMaterialiNuovo::CreaMuratura()
{
    auto* cornice = Cornice("Caratteristiche della muratura");
    auto* griglia = new QGridLayout(cornice);
    Riga(griglia, "Malta", NuovoElenco(materials::Elenco::CmbMalta, "Malta"));
    Riga(griglia, "Tipo malta", NuovoElenco(materials::Elenco::CmbM4, "Classe di resistenza della Malta"));
    Riga(griglia, "LC ", NuovoElenco(materials::Elenco::CmbM5, "Livello di Conoscenza"));
    Riga(griglia, "FC", NuovaCasella(materials::Casella::TxtM7, "Fattore di Confidenza"));
    Riga(griglia, "Coefficiente correttivo",
         NuovaCasella(materials::Casella::TxtM18, "Coeffiente correttivo per muatura esistente"));
    // Created without a parent; adding it to the grid below makes it a child of the frame.
    coefficienti_ = dialogs::Pulsante("xpCmd5", QStringLiteral("?"), nullptr);
    coefficienti_->setToolTip("Tabella oefficienti correttivi");
    // As narrow as the units beside the other boxes: the three frames fit a small screen.
    coefficienti_->setFixedWidth(coefficienti_->sizeHint().height() * 2);
    // This window only shows data and does not touch the model, so no Aggiorna follows it.
    Connetti(coefficienti_, &QPushButton::clicked, this, [this] { FrmCoefCorretiviMateriali(this).exec(); });
    // rowCount() - 1 is the row just added, so this must stay before the next Riga call or the
    // button would land beside another box. It shares the cell with that row's empty unit label.
    griglia->addWidget(coefficienti_, griglia->rowCount() - 1, 2);
    Riga(griglia, "fk", NuovaCasella(materials::Casella::TxtM8, "Resistenza Caratteristica Normale della Muratura"),
         "N/mm²");
    Riga(griglia, "fkvo", NuovaCasella(materials::Casella::TxtM9, "Resistenza Caratteristicha a taglio in assenza di Carichi "),
         "N/mm²");
    Riga(griglia, "γ", NuovaCasella(materials::Casella::TxtM10, "Peso Specifico"), "kN/m³");
    Riga(griglia, "E", NuovaCasella(materials::Casella::TxtM11, "Modulo di Elasticità Normale"), "N/mm²");
    Riga(griglia, "G", NuovaCasella(materials::Casella::TxtM12, "Modulo di Elasticità Tangenziale"), "N/mm²");
    Riga(griglia, "Esecuzione", NuovoElenco(materials::Elenco::CmbEsecuzione, "Classe di esecuzine"));
    return cornice;
}

// Both checks use the captions "γM", "γR,d" and "fd", so the accessible names are extended with
// the group title, as in "γM - Verifica alle tensioni". That loop must run after the rows are
// added, since it searches the labels that are already children of each group. Unit labels have no
// buddy and are skipped.
QWidget* FrmMaterialiNuovo::CreaProgetto()
{
    auto* cornice = Cornice("Resistenze di progetto");
    auto* colonna = new QVBoxLayout(cornice);
    auto* tensioni = new QGroupBox("Verifica alle tensioni");
    auto* griglia = new QGridLayout(tensioni);
    Riga(griglia, "γM", NuovaCasella(materials::Casella::TxtGammaTens, "Coefficiente di sicurezza tensioni ammissibili"));
    Riga(griglia, "γR,d", NuovaCasella(materials::Casella::TxtM14, "Coefficiente di sicurezza tensioni ammissibili"), ">2");
    Riga(griglia, "fd", NuovaCasella(materials::Casella::TxtM15, "Resistenza di calcolo alle tensioni"), "N/mm²");
    auto* slu = new QGroupBox("Verifica allo SLU");
    auto* grigliaSlu = new QGridLayout(slu);
    Riga(grigliaSlu, "γM", NuovaCasella(materials::Casella::TxtM13, "Coefficiente di Sicurezza agli SLU"));
    Riga(grigliaSlu, "γR,d", NuovaCasella(materials::Casella::TxtM16, "Coefficiente di Sicurezza agli SLU"), ">1.2");
    Riga(grigliaSlu, "fd", NuovaCasella(materials::Casella::TxtM17, "Resistenza di Calcolo agli SLU"), "N/mm²");
    // The two design strengths are shown, not typed: their text comes from the model through
    // AggiornaCasella.
    Casella(materials::Casella::TxtM15)->setReadOnly(true);
    Casella(materials::Casella::TxtM17)->setReadOnly(true);
    // The two checks show the same captions: a screen reader names each box with its check too.
    for (QGroupBox* verifica : {tensioni, slu})
        for (QLabel* etichetta : verifica->findChildren<QLabel*>())
            if (QWidget* casella = etichetta->buddy())
                casella->setAccessibleName(etichetta->text() + " - " + verifica->title());
    colonna->addWidget(tensioni);
    colonna->addWidget(slu);
    colonna->addStretch();
    return cornice;
}

QWidget* FrmMaterialiNuovo::CreaPulsanti()
{
    auto* riga = new QWidget;
    auto* layout = new QHBoxLayout(riga);
    layout->addWidget(dialogs::PulsanteAiuto(AiutoEditore, riga));
    inserisci_ = dialogs::Pulsante("xpCmd3", QStringLiteral("Inserisci Materiale"), riga);
    auto* annulla = dialogs::Pulsante("xpCmd4", QStringLiteral("Annulla"), riga);
    verifiche_ = dialogs::Pulsante("xpCmd8", QStringLiteral("Verifiche di normativa"), riga);
    for (QPushButton* pulsante : {inserisci_, annulla, verifiche_})
        layout->addWidget(pulsante);
    // Connected directly rather than through the Collega helper, because a successful insertion
    // closes the window instead of refreshing it.
    Connetti(inserisci_, &QPushButton::clicked, this, &FrmMaterialiNuovo::Inserisci);
    // Cancelling goes straight to QDialog::reject, without a call to the model.
    Connetti(annulla, &QPushButton::clicked, this, &QDialog::reject);
    Connetti(verifiche_, &QPushButton::clicked, this, &FrmMaterialiNuovo::Verifiche);
    return riga;
}

// Creates a box and files it in caselle_ under its enum value, where Casella() finds it. The enum
// is written as materials::Casella because inside the class the plain name means that accessor.
// Each enum value needs one call before Collega runs, or its array entry stays null.
QLineEdit* FrmMaterialiNuovo::NuovaCasella(materials::Casella c, const char* suggerimento)
{
    // These are the boxes CreaProgetto makes read-only, so they need no key filter.
    const bool bloccata = c == materials::Casella::TxtM15 || c == materials::Casella::TxtM17;
    auto* casella = new QLineEdit;
    if (!bloccata)
        dialogs::ApplicaFiltro(casella, dialogs::FiltroTasti::DecimaleSenzaSegnoConInvio);
    casella->setObjectName(ToQString(NomeCasella(c)));
    casella->setAlignment(Qt::AlignCenter);
    casella->setToolTip(U(suggerimento));
    casella->setFixedWidth(70);
    caselle_[static_cast<std::size_t>(c)] = casella;
    return casella;
}

QComboBox* FrmMaterialiNuovo::NuovoElenco(materials::Elenco e, const char* suggerimento, bool modificabile)
{
    // Indexed by the enum value, so the order must match the enumerators: position 5 gives
    // "CmbCategoria" and position 8 "CmbM6". A new enumerator needs a name here, or the read runs
    // past the end.
    static const char* const nomi[] = {"CmbM1", "CmbM2", "CmbM3", "CmbM4", "CmbM5",
                                       "CmbCategoria", "CmbMalta", "CmbEsecuzione", "CmbM6"};
    auto* elenco = new QComboBox;
    elenco->setObjectName(nomi[static_cast<int>(e)]);
    elenco->setEditable(modificabile);
    if (modificabile)
        dialogs::InizioVisibile(*elenco);
    // Enter in an editable list must not add the typed text as an entry: the entries come from the
    // model, and AggiornaElenco compares against them.
    elenco->setInsertPolicy(QComboBox::NoInsert);
    elenco->setToolTip(U(suggerimento));
    elenco->setMinimumWidth(170);
    elenchi_[static_cast<std::size_t>(e)] = elenco;
    return elenco;
}

// textEdited and activated fire for the user's input but not for setText or setCurrentIndex, so
// the Aggiorna in these handlers does not set them off again. The lambdas capture the enum value
// by copy, since the loop variable is gone when they run.
void FrmMaterialiNuovo::Collega()
{
    for (int i = 0; i < NumeroCaselle; ++i) {
        const auto c = static_cast<materials::Casella>(i);
        Connetti(Casella(c), &QLineEdit::textEdited, this, [this, c](const QString& testo) {
            editor_.Digita(c, ToStdString(testo));
            Aggiorna();
        });
    }
    for (int i = 0; i < NumeroElenchi; ++i) {
        const auto e = static_cast<materials::Elenco>(i);
        QComboBox* elenco = Elenco(e);
        Connetti(elenco, &QComboBox::activated, this, [this, e](int posizione) {
            editor_.Scegli(e, posizione);
            Aggiorna();
        });
        // Only editable lists have a line edit; for the others lineEdit() is null. Typing reaches
        // the model without an Aggiorna, so other widgets show its effects at the next refresh.
        if (elenco->isEditable())
            Connetti(elenco->lineEdit(), &QLineEdit::textEdited, this,
                     [this, e](const QString& testo) { editor_.DigitaElenco(e, ToStdString(testo)); });
    }
    // clicked is emitted for the user's click but not for the setChecked calls in Aggiorna, so
    // refreshing the radio buttons does not choose again in the model.
    Collega(opt1_, &EditorMateriale::ScegliMuraturaNuova);
    Collega(opt2_, &EditorMateriale::ScegliMuraturaEsistente);
}

// Takes a pointer to a member function of the model, so one helper serves the archive buttons and
// the radio buttons. The action's outcome is read from the model's state by Aggiorna.
void FrmMaterialiNuovo::Collega(QAbstractButton* pulsante, void (EditorMateriale::*azione)())
{
    Connetti(pulsante, &QAbstractButton::clicked, this, [this, azione] {
        (editor_.*azione)();
        Aggiorna();
    });
}

// The widgets are refreshed even when loading fails; the result only tells the caller whether to
// show the window.
bool FrmMaterialiNuovo::Prepara()
{
    const bool caricato = editor_.Carica();
    Aggiorna();
    dialogs::PreparaCornice(this, dialogs::Collocazione::AlQuarto);
    return caricato;
}

int FrmMaterialiNuovo::Esegui() { return Prepara() ? exec() : QDialog::Rejected; }

void FrmMaterialiNuovo::Inserisci()
{
    // Success closes the window with Accepted. On failure it stays open, and the refresh shows
    // whatever state the model has set, such as red boxes or a requested focus.
    if (editor_.Inserisci())
        accept();
    else
        Aggiorna();
}

void FrmMaterialiNuovo::Verifiche()
{
    const auto righe = editor_.Verifiche();
    // The refresh comes before the modal window, which blocks until closed, so the editor behind
    // it already shows the model's state after the check. Without a result no window opens.
    Aggiorna();
    if (righe)
        FrmVerificaMateriali(*righe, this).exec();
}

// Copies one box's state from the model. setText would move the cursor to the end, so the text is
// replaced only when it differs: typing 2 inside "15" gives "125", the model holds "125" as well,
// and the cursor stays after the 2. If the model holds another text, that one wins.
void FrmMaterialiNuovo::AggiornaCasella(materials::Casella c)
{
    QLineEdit* casella = Casella(c);
    const StatoCasella& stato = editor_.Stato(c);
    const QSignalBlocker blocco(casella);
    if (ToStdString(casella->text()) != stato.testo)
        casella->setText(ToQString(stato.testo));
    casella->setEnabled(stato.abilitata);
    dialogs::ColoraCasella(casella, stato.rossa);
}

void FrmMaterialiNuovo::AggiornaElenco(materials::Elenco e)
{
    QComboBox* elenco = Elenco(e);
    const StatoElenco& stato = editor_.Stato(e);
    const QSignalBlocker blocco(elenco);
    // Taken before any change, to tell at the end whether the visible text is a different one.
    const QString prima = elenco->currentText();
    QStringList voci;
    for (const std::string& voce : stato.voci)
        voci << ToQString(voce);
    QStringList attuali;
    for (int i = 0; i < elenco->count(); ++i)
        attuali << elenco->itemText(i);
    // The list is emptied and refilled only when its entries differ from the model's, in content
    // or order.
    const bool riempito = voci != attuali;
    if (riempito) {
        elenco->clear();
        elenco->addItems(voci);
    }
    // In an editable list this also writes the chosen entry into the text field, or empties it for
    // -1. The typed text must therefore be restored afterwards: with choice -1 and text "abc", the
    // field is cleared and then set to "abc".
    elenco->setCurrentIndex(stato.scelta);
    if (elenco->isEditable() && ToStdString(elenco->currentText()) != stato.testo)
        elenco->setEditText(ToQString(stato.testo));
    // The view goes back to the start of the text only after a refill or a changed text.
    if (riempito || elenco->currentText() != prima)
        dialogs::MostraInizio(*elenco);
    elenco->setEnabled(stato.abilitato);
    Colora(elenco, stato.rosso);
}

// Copies the whole model state to the widgets, whatever the action was, so a handler need not know
// what its call changed. It needs the widgets from all the Crea functions.
void FrmMaterialiNuovo::Aggiorna()
{
    for (int i = 0; i < NumeroCaselle; ++i)
        AggiornaCasella(static_cast<materials::Casella>(i));
    for (int i = 0; i < NumeroElenchi; ++i)
        AggiornaElenco(static_cast<materials::Elenco>(i));
    opt1_->setText(ToQString(editor_.TestoOpzioneNuova()));
    opt2_->setText("Muratura esistente - O.P.C.M. 20 Marzo 2003 n. 3274");
    // Both calls are needed. Qt refuses to uncheck the checked button of an exclusive group, so
    // when moving from new to existing masonry the first call has no effect, and checking opt2_ is
    // what clears opt1_.
    opt1_->setChecked(editor_.MuraturaNuova());
    opt2_->setChecked(!editor_.MuraturaNuova());
    immagine_->setPixmap(
        platform::qt::ImmagineModulo(NomeImmagine(editor_.Immagine())).pixmap(immagine_->size() - QSize(4, 4)));
    setWindowTitle(ToQString(editor_.Didascalia()));
    inserisci_->setText(ToQString(editor_.TestoInserisci()));
    avvisoFbk_->setText(ToQString(editor_.AvvisoFbk()));
    coefficienti_->setEnabled(editor_.CoefficientiAbilitati());
    verifiche_->setEnabled(editor_.VerificheAbilitate());
    // Done last because a disabled widget refuses focus, and the enabled flags are set above. The
    // variant holds either a box or a list, and its type selects the accessor at compile time.
    // Without a request the focus stays where it is.
    if (const auto fuoco = editor_.Fuoco())
        std::visit([this](auto controllo) {
            if constexpr (std::is_same_v<decltype(controllo), materials::Casella>)
                Casella(controllo)->setFocus();
            else
                Elenco(controllo)->setFocus();
        }, *fuoco);
}

}  // namespace materials
