/*
 * Builds a two-column tree of property rows and turns the user's edits into calls of one handler.
 * Costruisci feeds each description to AggiungiRiga, which finds or makes the parent item, creates
 * the editor, wraps both in a RigaProprieta and connects the editor's signal. From then on the
 * editor widget itself holds the value: Valore reads it and ImpostaValore writes it, each
 * branching on the widget's class. An edit travels from the signal connected in Collega through
 * Notifica to gestore_. Rows refer to tree items and editors that the tree owns, so they are
 * usable only while those exist.
 */
#include "platform/qt/qtgrigliaproprieta.h"

#include "platform/qt/connetti.h"
#include "platform/qt/nomeaccessibile.h"
#include "platform/qt/qttext.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QHeaderView>
#include <QLineEdit>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace platform::qt {

namespace {

// The room the values keep beside the captions: a number of five digits.
constexpr int LarghezzaValori = 48;

// Only text and numbers have a written form; a value of another type, such as a Boolean, gives an
// empty text.
QString Testo(const ValoreProprieta& valore)
{
    if (const auto* testo = std::get_if<std::string>(&valore))
        return ToQString(*testo);
    if (const auto* dato = std::get_if<int32_t>(&valore))
        return QString::number(*dato);
    return {};
}

}  // namespace

RigaProprieta::RigaProprieta(const DescrizioneRiga& descrizione, QTreeWidgetItem& voce, QWidget& editor)
    : id_(descrizione.id), didascalia_(descrizione.didascalia), tipo_(descrizione.tipo), voce_(voce), editor_(editor)
{
}

// Each cast gives null when the editor is of another class, so these three, not tipo_, decide how
// a row behaves.
QLineEdit* RigaProprieta::Linea() const { return qobject_cast<QLineEdit*>(&editor_); }
QCheckBox* RigaProprieta::Casella() const { return qobject_cast<QCheckBox*>(&editor_); }
QComboBox* RigaProprieta::Elenco() const { return qobject_cast<QComboBox*>(&editor_); }

// The type returned follows the editor: a check box gives a bool, a list entry its int32_t, a line
// a string even when the row is a number.
ValoreProprieta RigaProprieta::Valore() const
{
    if (QCheckBox* casella = Casella())
        return casella->isChecked();
    if (QComboBox* elenco = Elenco()) {
        // With no entry chosen the index is -1, and the value is the placeholder text
        // ImpostaValore left.
        if (elenco->currentIndex() >= 0)
            return elenco->currentData().toInt();
        return ToStdString(elenco->placeholderText());
    }
    return ToStdString(Linea()->text());
}

void RigaProprieta::ImpostaValore(const ValoreProprieta& valore)
{
    if (QCheckBox* casella = Casella()) {
        const auto* spunta = std::get_if<bool>(&valore);
        casella->setChecked(spunta && *spunta);
    } else if (QComboBox* elenco = Elenco()) {
        const auto* dato = std::get_if<int32_t>(&valore);
        // With entries 0, 1 and 2, the value 7 is not found: the index becomes -1 and "7" the
        // placeholder, which Valore then returns as a string.
        const int indice = dato ? elenco->findData(*dato) : -1;
        elenco->setCurrentIndex(indice);
        elenco->setPlaceholderText(indice < 0 ? Testo(valore) : QString());
    } else {
        // Remembered as the last text, so that leaving the line unchanged is not taken for a
        // commit.
        ultimoTesto_ = Testo(valore);
        Linea()->setText(ultimoTesto_);
        // A text longer than the column shows its beginning, not its end.
        Linea()->setCursorPosition(0);
    }
}

// After "120" is set, Enter on "150" returns true and stores it; the loss of focus that follows
// finds "150" again and returns false.
bool RigaProprieta::NuovoTesto(const QString& testo)
{
    if (testo == ultimoTesto_)
        return false;
    ultimoTesto_ = testo;
    return true;
}

// A read-only line can still be selected and copied from; check boxes and lists have no such mode
// and are disabled instead.
void RigaProprieta::ImpostaSolaLettura(bool solaLettura)
{
    solaLettura_ = solaLettura;
    if (QLineEdit* linea = Linea())
        linea->setReadOnly(solaLettura);
    else
        editor_.setEnabled(!solaLettura);
}

bool RigaProprieta::Espansa() const { return voce_.isExpanded(); }
void RigaProprieta::Espandi(bool espansa) { voce_.setExpanded(espansa); }
bool RigaProprieta::Selezionata() const { return voce_.treeWidget()->currentItem() == &voce_; }
void RigaProprieta::Seleziona() { voce_.treeWidget()->setCurrentItem(&voce_); }

// The chosen entry goes with the list, so a value to be kept must be read before this call and set
// again after the refill.
void RigaProprieta::SvuotaScelte()
{
    scelte_.clear();
    if (QComboBox* elenco = Elenco())
        elenco->clear();
}

void RigaProprieta::AggiungiScelta(const SceltaProprieta& scelta)
{
    scelte_.push_back(scelta);
    if (QComboBox* elenco = Elenco()) {
        // Read before the entry goes in, because a QComboBox without a placeholder makes the first
        // entry added to an empty list its current one.
        const ValoreProprieta valore = Valore();
        elenco->addItem(ToQString(scelta.didascalia), scelta.dato);
        ImpostaValore(valore);  // a new entry is not chosen by being added
    }
}

GrigliaProprieta::GrigliaProprieta(QWidget* genitore) : QWidget(genitore), albero_(new QTreeWidget(this))
{
    albero_->setColumnCount(2);
    albero_->setHeaderHidden(true);
    albero_->setIndentation(10);
    albero_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    albero_->header()->setStretchLastSection(true);
    // The resize event reaches the tree's viewport, not this widget, so eventFilter watches it
    // there to refit the columns.
    albero_->viewport()->installEventFilter(this);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(albero_);
}

GrigliaProprieta::~GrigliaProprieta() = default;

QTreeWidgetItem* GrigliaProprieta::Categoria(const std::string& didascalia) const
{
    for (QTreeWidgetItem* categoria : categorie_)
        if (categoria->text(0) == ToQString(didascalia))
            return categoria;
    return nullptr;
}

// Descriptions with the same category caption share one item, wherever they stand in the list.
QTreeWidgetItem& GrigliaProprieta::CategoriaDi(const std::string& didascalia)
{
    if (QTreeWidgetItem* esistente = Categoria(didascalia))
        return *esistente;
    auto* categoria = new QTreeWidgetItem(albero_, QStringList(ToQString(didascalia)));
    QFont grassetto = categoria->font(0);
    grassetto.setBold(true);
    categoria->setFont(0, grassetto);
    // Spanning needs an item already in a tree; the constructor above has put it there.
    categoria->setFirstColumnSpanned(true);
    categorie_.push_back(categoria);
    return *categoria;
}

// Captions need not be unique: of several equal ones, the row added first is found.
RigaProprieta* GrigliaProprieta::TrovaRiga(const std::string& didascalia) const
{
    for (const auto& riga : righe_)
        if (riga->Didascalia() == didascalia)
            return riga.get();
    return nullptr;
}

QWidget* GrigliaProprieta::CreaEditor(const DescrizioneRiga& descrizione)
{
    switch (descrizione.tipo) {
    case TipoProprieta::Booleano: return new QCheckBox(albero_);
    case TipoProprieta::Elenco: return new QComboBox(albero_);
    case TipoProprieta::Numero:
    case TipoProprieta::Testo: break;
    }
    // Numbers and texts share a plain line, with no validator to restrict what is typed.
    return new QLineEdit(albero_);
}

RigaProprieta& GrigliaProprieta::AggiungiRiga(const DescrizioneRiga& descrizione)
{
    // The row named by `sotto` must have been added earlier; if it is not found, the new row goes
    // under its category.
    RigaProprieta* sopra = descrizione.sotto.empty() ? nullptr : TrovaRiga(descrizione.sotto);
    QTreeWidgetItem& genitore = sopra ? sopra->Voce() : CategoriaDi(descrizione.categoria);
    auto* voce = new QTreeWidgetItem(&genitore, QStringList(ToQString(descrizione.didascalia)));
    QWidget* editor = CreaEditor(descrizione);
    albero_->setItemWidget(voce, 1, editor);
    // A row under another is named with the caption of the row it details ("Nodo Iniziale X (cm)=").
    const std::string nome = sopra ? sopra->Didascalia() + " " + descrizione.didascalia : descrizione.didascalia;
    NomeAccessibile(editor, ToQString(nome));
    // Held by pointer so that a row keeps its address when the vector grows: Collega's handlers
    // and the returned reference rely on it.
    auto& riga = *righe_.emplace_back(std::make_unique<RigaProprieta>(descrizione, *voce, *editor));
    for (const SceltaProprieta& scelta : descrizione.scelte)
        riga.AggiungiScelta(scelta);
    // Set after the choices, since a list looks the value up among its entries and would otherwise
    // show it as a placeholder.
    riga.ImpostaValore(descrizione.valore);
    riga.ImpostaSolaLettura(descrizione.solaLettura);
    Collega(riga);
    return riga;
}

bool GrigliaProprieta::eventFilter(QObject* oggetto, QEvent* evento)
{
    if (oggetto == albero_->viewport() && evento->type() == QEvent::Resize)
        AdattaColonne();
    return QWidget::eventFilter(oggetto, evento);
}

void GrigliaProprieta::AdattaColonne()
{
    // Called through the base class because QTreeView makes its override protected.
    const int didascalie = static_cast<QAbstractItemView*>(albero_)->sizeHintForColumn(0);
    // If the captions need 150 pixels, a viewport of 300 grants them all; one of 180 gives them
    // 180 - 48 = 132.
    albero_->setColumnWidth(0, std::min(didascalie, albero_->viewport()->width() - LarghezzaValori));
}

void GrigliaProprieta::Costruisci(const std::vector<DescrizioneRiga>& righe)
{
    for (const DescrizioneRiga& descrizione : righe)
        AggiungiRiga(descrizione);
    for (QTreeWidgetItem* categoria : categorie_)
        categoria->setExpanded(true);
    // Which rows hold others is known only once all have been added.
    for (const auto& riga : righe_)
        if (riga->Voce().childCount() > 0)
            riga->Espandi(true);
    // The lookup cannot fail, as each description has just become a row; if several are marked,
    // the last one stays current.
    for (const DescrizioneRiga& descrizione : righe)
        if (descrizione.selezionata)
            TrovaRiga(descrizione.didascalia)->Seleziona();
    // Measured after the expansion, because the tree's width hint leaves out rows under a
    // collapsed parent.
    AdattaColonne();
}

// Qt emits clicked and activated only for the user's actions, so ImpostaValore on a check box or
// list never comes back as a commit.
void GrigliaProprieta::Collega(RigaProprieta& riga)
{
    RigaProprieta* r = &riga;
    if (auto* casella = qobject_cast<QCheckBox*>(&riga.Editor()))
        Connetti(casella, &QCheckBox::clicked, this, [this, r] { Notifica(*r); });
    else if (auto* elenco = qobject_cast<QComboBox*>(&riga.Editor()))
        Connetti(elenco, &QComboBox::activated, this, [this, r] { Notifica(*r); });
    else if (auto* linea = qobject_cast<QLineEdit*>(&riga.Editor()))
        // Enter and the loss of focus both finish an edit: only a changed text is a commit.
        Connetti(linea, &QLineEdit::editingFinished, this, [this, r, linea] {
            // A read-only line also emits editingFinished; testing that first leaves its
            // remembered text untouched.
            if (!linea->isReadOnly() && r->NuovoTesto(linea->text()))
                Notifica(*r);
        });
}

void GrigliaProprieta::Notifica(RigaProprieta& riga)
{
    // Calling an empty std::function would throw, and edits may come before a handler is set.
    if (gestore_)
        gestore_(riga);
}

}  // namespace platform::qt
