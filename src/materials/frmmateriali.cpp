/*
 * Shows the project's materials as a table and turns button clicks into operations on the
 * ListaMateriali member, which holds the rows, the selection and the active material. After an
 * operation that leaves the window open, the table is rebuilt from that member, so the widgets
 * carry no state of their own. Clicking a row travels the other way and records the selection in
 * the member. Closing either hands the list the refresh callback or cancels through it, depending
 * on the button.
 */
#include "materials/frmmateriali.h"

#include "dialogs/colonneinvista.h"
#include "dialogs/cornicedialogo.h"
#include "dialogs/twip.h"
#include "materials/editormateriale.h"
#include "materials/frmmaterialinuovo.h"
#include "platform/qt/connetti.h"
#include "platform/qt/qttext.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace materials {

using platform::qt::Connetti;
using platform::qt::ToQString;

namespace {

struct Colonna {
    const char* intestazione;
    int larghezza;  // pixels, the twips of the list / 15
};

// The order is the column order: Aggiorna writes field c of a RigaMateriale under heading c, so an
// entry moved here must move there too. "Malta" heads two different columns, indexes 9 and 25. A
// missing entry would still compile and leave a null heading.
constexpr Colonna Colonne[ColonneRiga] = {
    {"Descrizione", 133},       {"Tipo Componente", 96},   {"Elemento", 96},
    {"Direzione Foratura", 96}, {"% Fori", 96},            {"Area Blocco (cm2)", 120},
    {"Area Fori (cm2)", 96},    {"fbk (N/mm2)", 96},       {"f'bk (N/mm2)", 96},
    {"Malta", 96},              {"LC", 96},                {"Fatt. Confidenza", 96},
    {"Coeff. Correttivo", 96},  {"fk (N/mm2)", 96},        {"fkvo (N/mm2)", 96},
    {"Peso Spescifico (kN/m3)", 133}, {"Modulo E (N/mm2)", 120}, {"Modulo G (N/mm2)", 120},
    {"Coeff. Sicur.", 96},      {"GammaRdTensioni", 133},  {"GammaRdSlu", 96},
    {"fdTensioni (N/mm2)", 133}, {"fdSlu (N/mm2)", 96},    {"Normativa", 96},
    {"Categoria", 96},          {"Malta", 167},            {"Esecuzione", 167}};

}  // namespace

FrmMateriali::FrmMateriali(std::function<void()> aggiornaListe, QWidget* genitore)
    : QDialog(genitore), aggiornaListe_(std::move(aggiornaListe))
{
    setWindowTitle("Gestione materiali del progetto");
    auto* layout = new QVBoxLayout(this);
    auto* intestazione = new QHBoxLayout;
    intestazione->addWidget(new QLabel(QString::fromUtf8("Il materiale attivo è:")));
    attivo_ = new QLabel;
    attivo_->setObjectName("Label2");
    attivo_->setStyleSheet("font-weight: bold;");
    intestazione->addWidget(attivo_, 1);
    layout->addLayout(intestazione);

    lista_ = new QTreeWidget;
    lista_->setObjectName("lstmateriali");
    lista_->setToolTip("Gestione materiali");
    lista_->setAccessibleName("Materiali del progetto");
    lista_->setRootIsDecorated(false);
    lista_->setColumnCount(ColonneRiga);
    QStringList intestazioni;
    for (const Colonna& c : Colonne)
        intestazioni << QString::fromUtf8(c.intestazione);
    lista_->setHeaderLabels(intestazioni);
    for (int c = 0; c < static_cast<int>(ColonneRiga); ++c)
        lista_->setColumnWidth(c, Colonne[c].larghezza);
    Connetti(lista_, &QTreeWidget::currentItemChanged, this, [this] { Seleziona(); });
    layout->addWidget(lista_);

    // Created before the buttons because AggiungiPulsante uses this widget as their parent and
    // adds them to its layout, in call order from left to right.
    pulsanti_ = new QWidget(this);
    auto* riga = new QHBoxLayout(pulsanti_);
    riga->addWidget(dialogs::PulsanteAiuto(dialogs::AiutoMateriali, pulsanti_));
    AggiungiPulsante("xpCmdAttiva", "Materiale Attivo", &FrmMateriali::Attiva);
    AggiungiPulsante("xpCmdChiudi", "Chiudi", &FrmMateriali::Chiudi);
    AggiungiPulsante("xpCmdAnnulla", "Annulla", &FrmMateriali::reject);
    AggiungiPulsante("xpCmdNuovo", "Nuovo", &FrmMateriali::Nuovo);
    AggiungiPulsante("xpCmdModifica", "Modifica", &FrmMateriali::Modifica);
    AggiungiPulsante("xpCmdElimina", "Elimina", &FrmMateriali::Elimina);
    // Looks the button up by object name, so it must follow its creation and use the same string;
    // a null result would be dereferenced.
    findChild<QPushButton*>("xpCmdChiudi")->setStyleSheet("font-weight: bold;");
    layout->addWidget(pulsanti_);

    // The rows are loaded before the first Aggiorna, which reads them.
    righe_.Carica();
    Aggiorna();
    // The form's client area; its 27 columns scroll sideways within it.
    setFixedSize(dialogs::Pixel(9870), dialogs::Pixel(4020));
    dialogs::TieniLaMisura(*this);
    dialogs::PreparaCornice(this, dialogs::Collocazione::AlQuarto);
}

void FrmMateriali::AggiungiPulsante(const char* nome, const char* testo, void (FrmMateriali::*azione)())
{
    QPushButton* pulsante = dialogs::Pulsante(nome, QString::fromUtf8(testo), pulsanti_);
    Connetti(pulsante, &QPushButton::clicked, this, azione);
    pulsanti_->layout()->addWidget(pulsante);
}

void FrmMateriali::Aggiorna()
{
    // Without the blocker, clear() and setCurrentItem() would emit currentItemChanged and run
    // Seleziona, which could overwrite the selection in righe_ before it is read below.
    const QSignalBlocker blocco(lista_);
    lista_->clear();
    for (int r = 0; r < righe_.NumeroRighe(); ++r) {
        auto* voce = new QTreeWidgetItem(lista_);
        const RigaMateriale& riga = righe_.Riga(r);
        for (int c = 0; c < static_cast<int>(ColonneRiga); ++c) {
            voce->setText(c, ToQString(riga[static_cast<std::size_t>(c)]));
            if (c > 0)
                voce->setTextAlignment(c, Qt::AlignCenter);
        }
        QFont grassetto = voce->font(0);
        grassetto.setBold(true);
        voce->setFont(0, grassetto);
    }
    if (const auto selezionata = righe_.Selezionata())
        lista_->setCurrentItem(lista_->topLevelItem(*selezionata));
    attivo_->setText(ToQString(righe_.Etichetta()));
}

void FrmMateriali::Seleziona()
{
    // With no current item the index is -1, which is passed on as "no selection"; row 0 is a valid
    // selection.
    const int riga = lista_->indexOfTopLevelItem(lista_->currentItem());
    righe_.Seleziona(riga >= 0 ? std::optional<int>(riga) : std::nullopt);
}

void FrmMateriali::Attiva()
{
    righe_.Attiva();
    Aggiorna();
}

void FrmMateriali::Nuovo() { ApriEditore(true, {}); }

void FrmMateriali::Modifica()
{
    // An empty result means there is nothing to edit, and the editor is not opened.
    if (const auto descrizione = righe_.PreparaModifica())
        ApriEditore(false, *descrizione);
}

// The editor model is built on righe_ itself and lives until the modal window has closed. The
// window's result is ignored: the table is rebuilt after a cancel as well.
void FrmMateriali::ApriEditore(bool nuovo, const std::string& descrizione)
{
    EditorMateriale editor(righe_);
    editor.Nuovo = nuovo;
    editor.Descrizione = descrizione;
    FrmMaterialiNuovo(editor, this).Esegui();
    Aggiorna();
}

void FrmMateriali::Elimina()
{
    righe_.Elimina();
    Aggiorna();
}

// The list finishes its work, with the callback at hand, before the dialog ends with Accepted.
void FrmMateriali::Chiudi()
{
    righe_.Chiudi(aggiornaListe_);
    accept();
}

// Overriding reject() makes the Escape key take the same path as the button, so righe_.Annulla()
// runs before the dialog closes.
void FrmMateriali::reject()
{
    righe_.Annulla();
    QDialog::reject();
}

}  // namespace materials
