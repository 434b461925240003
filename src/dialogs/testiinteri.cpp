#include "dialogs/testiinteri.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionComboBox>
#include <QStyleOptionGroupBox>
#include <QTabBar>
#include <QTimer>
#include <QTableView>
#include <QTreeView>

#include <algorithm>
#include <set>

namespace dialogs {
namespace {

constexpr double PuntiMinimi = 6.0;
constexpr double Passo = 0.5;
constexpr int PassateMassime = 12;

// The text as drawn: "&" marks a mnemonic, "&&" a plain "&".
QString SenzaMnemonico(QString testo)
{
    testo.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
    testo.remove(QLatin1Char('&'));
    testo.replace(QLatin1Char('\x01'), QLatin1Char('&'));
    return testo;
}

// The width of the widest line of `testo`.
int Larghezza(const QFontMetrics& metrica, const QString& testo)
{
    int larghezza = 0;
    for (const QString& riga : testo.split(QLatin1Char('\n')))
        larghezza = std::max(larghezza, metrica.horizontalAdvance(riga));
    return larghezza;
}

// How much of the control's width its parents cut off: a control that runs past the edge of
// its window or frame.
int TagliataDaiGenitori(const QWidget& controllo)
{
    QRect mostrato = controllo.rect();
    for (const QWidget* w = &controllo; !w->isWindow() && w->parentWidget(); w = w->parentWidget())
        mostrato = mostrato.translated(w->pos()) & w->parentWidget()->rect();
    return controllo.width() - mostrato.width();
}

// Shown on screen: not hidden, and not wholly beyond the edge of a parent (a pane behind its
// tab).
bool Visibile(const QWidget& controllo, const QWidget& finestra)
{
    return controllo.isVisibleTo(&finestra) && controllo.width() > 0 &&
           TagliataDaiGenitori(controllo) < controllo.width();
}

class Misura {
public:
    void Aggiungi(QWidget* controllo, const QString& testo, int mancano, int colonna = -1)
    {
        if (mancano > 0)
            tagliati.push_back({controllo, testo, mancano, colonna});
    }

    void Etichetta(QLabel& etichetta)
    {
        const QString testo = etichetta.text();
        if (testo.isEmpty() || (etichetta.textFormat() != Qt::PlainText && Qt::mightBeRichText(testo)))
            return;
        const int margine = etichetta.margin();
        const QRect spazio = etichetta.contentsRect().adjusted(margine, margine, -margine - TagliataDaiGenitori(etichetta),
                                                               -margine);
        if (etichetta.wordWrap()) {
            Aggiungi(&etichetta, testo, etichetta.heightForWidth(etichetta.width() - TagliataDaiGenitori(etichetta)) - etichetta.height());
            return;
        }
        const QFontMetrics metrica = etichetta.fontMetrics();
        const QString mostrato = SenzaMnemonico(testo);
        const int righe = static_cast<int>(mostrato.count(QLatin1Char('\n'))) + 1;
        Aggiungi(&etichetta, testo,
                 std::max(Larghezza(metrica, mostrato) - spazio.width(), righe * metrica.height() - spazio.height()));
    }

    void Pulsante(QPushButton& pulsante)
    {
        if (pulsante.text().isEmpty())
            return;
        QStyleOptionButton opzione;
        opzione.initFrom(&pulsante);
        opzione.text = pulsante.text();
        opzione.icon = pulsante.icon();
        opzione.iconSize = pulsante.iconSize();
        const QRect contenuto = pulsante.style()->subElementRect(QStyle::SE_PushButtonContents, &opzione, &pulsante);
        const int icona = pulsante.icon().isNull() ? 0 : pulsante.iconSize().width() + 4;
        Aggiungi(&pulsante, pulsante.text(),
                 Larghezza(pulsante.fontMetrics(), SenzaMnemonico(pulsante.text())) + icona - contenuto.width() +
                     TagliataDaiGenitori(pulsante));
    }

    // A check or option box: its size hint is the indicator, the gap and the text.
    void Casella(QAbstractButton& casella)
    {
        if (!casella.text().isEmpty())
            Aggiungi(&casella, casella.text(),
                     casella.sizeHint().width() - casella.width() + TagliataDaiGenitori(casella));
    }

    void Cornice(QGroupBox& cornice)
    {
        if (cornice.title().isEmpty())
            return;
        QStyleOptionGroupBox opzione;
        opzione.initFrom(&cornice);
        opzione.text = cornice.title();
        opzione.textAlignment = cornice.alignment();
        opzione.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
        if (cornice.isCheckable())
            opzione.subControls |= QStyle::SC_GroupBoxCheckBox;
        opzione.features = cornice.isFlat() ? QStyleOptionFrame::Flat : QStyleOptionFrame::None;
        const QRect titolo =
            cornice.style()->subControlRect(QStyle::CC_GroupBox, &opzione, QStyle::SC_GroupBoxLabel, &cornice);
        const int larghezza = Larghezza(cornice.fontMetrics(), SenzaMnemonico(cornice.title()));
        const int margine = cornice.style()->pixelMetric(QStyle::PM_LayoutLeftMargin, nullptr, &cornice);
        Aggiungi(&cornice, cornice.title(),
                 std::max({larghezza - titolo.width(), titolo.right() - cornice.rect().right(),
                           std::max(titolo.left(), 0) + larghezza + margine - cornice.width()}));
    }

    void Schede(QTabBar& schede)
    {
        const int spazio = schede.style()->pixelMetric(QStyle::PM_TabBarTabHSpace, nullptr, &schede);
        const QTabBar::Shape forma = schede.shape();
        const bool verticale = forma == QTabBar::RoundedWest || forma == QTabBar::RoundedEast ||
                               forma == QTabBar::TriangularWest || forma == QTabBar::TriangularEast;
        for (int i = 0; i < schede.count(); ++i) {
            if (!schede.isTabVisible(i))
                continue;
            // Along the bar: across for tabs on top or bottom, down for tabs on a side.
            const QRect scheda = schede.tabRect(i);
            const QRect barra = schede.rect();
            const int lungo = verticale ? scheda.height() : scheda.width();
            const int oltre = verticale ? std::max(scheda.bottom() - barra.bottom(), -scheda.top())
                                        : std::max(scheda.right() - barra.right(), -scheda.left());
            const int serve = Larghezza(schede.fontMetrics(), SenzaMnemonico(schede.tabText(i))) + spazio;
            Aggiungi(&schede, schede.tabText(i), std::max(serve - lungo, oltre));
        }
    }

    void Intestazione(QHeaderView& testata)
    {
        if (!testata.model() || testata.orientation() != Qt::Horizontal)
            return;
        const int margine = testata.style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, &testata);
        for (int i = 0; i < testata.count(); ++i) {
            if (testata.isSectionHidden(i))
                continue;
            const QString testo = testata.model()->headerData(i, Qt::Horizontal, Qt::DisplayRole).toString();
            if (testo.isEmpty())
                continue;
            const QVariant carattere = testata.model()->headerData(i, Qt::Horizontal, Qt::FontRole);
            const QFont font = carattere.isValid() ? carattere.value<QFont>() : testata.font();
            Aggiungi(&testata, testo, Larghezza(QFontMetrics(font), testo) + 2 * margine - testata.sectionSize(i), i);
        }
        // The last column must not lie behind the list's edge or its scroll bar.
        const int sporge = testata.length() - testata.viewport()->width();
        if (sporge > 0 && sporge < testata.sectionSize(testata.logicalIndex(testata.count() - 1)))
            Aggiungi(&testata, testata.model()->headerData(testata.logicalIndex(testata.count() - 1), Qt::Horizontal)
                                   .toString(),
                     sporge);
    }

    void Celle(QAbstractItemView& elenco)
    {
        const QAbstractItemModel* modello = elenco.model();
        if (!modello)
            return;
        const int margine = elenco.style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, &elenco) + 1;
        CelleSotto(elenco, *modello, QModelIndex(), margine);
    }

    // A value shown by a box that sits in a list's row, as the property panes show theirs.
    void Valore(QWidget& casella)
    {
        if (auto* linea = qobject_cast<QLineEdit*>(&casella)) {
            const int cornice = linea->hasFrame()
                                    ? linea->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, linea)
                                    : 0;
            const QMargins margini = linea->textMargins();
            Aggiungi(linea, linea->text(),
                     Larghezza(linea->fontMetrics(), linea->text()) + 2 * (2 + cornice) + margini.left() +
                         margini.right() - linea->width());
        } else if (auto* elenco = qobject_cast<QComboBox*>(&casella)) {
            const QString testo = elenco->currentIndex() >= 0 ? elenco->currentText() : elenco->placeholderText();
            QStyleOptionComboBox opzione;
            opzione.initFrom(elenco);
            opzione.editable = elenco->isEditable();
            const QRect campo =
                elenco->style()->subControlRect(QStyle::CC_ComboBox, &opzione, QStyle::SC_ComboBoxEditField, elenco);
            Aggiungi(elenco, testo, Larghezza(elenco->fontMetrics(), testo) - campo.width());
        }
    }

    std::vector<TestoTagliato> tagliati;

private:
    void CelleSotto(QAbstractItemView& elenco, const QAbstractItemModel& modello, const QModelIndex& padre,
                    int margine)
    {
        for (int r = 0; r < modello.rowCount(padre); ++r)
            for (int c = 0; c < modello.columnCount(padre); ++c) {
                const QModelIndex indice = modello.index(r, c, padre);
                const QString testo = indice.data(Qt::DisplayRole).toString();
                const QRect cella = elenco.visualRect(indice);
                if (!testo.isEmpty() && !elenco.indexWidget(indice) && cella.isValid()) {
                    const QVariant carattere = indice.data(Qt::FontRole);
                    const QFont font = carattere.isValid() ? carattere.value<QFont>() : elenco.font();
                    Aggiungi(&elenco, testo, Larghezza(QFontMetrics(font), testo) + 2 * margine - cella.width(), c);
                }
                if (c == 0 && modello.hasChildren(indice) && Espansa(elenco, indice))
                    CelleSotto(elenco, modello, indice, margine);
            }
    }

    static bool Espansa(const QAbstractItemView& elenco, const QModelIndex& indice)
    {
        const auto* albero = qobject_cast<const QTreeView*>(&elenco);
        return albero && albero->isExpanded(indice);
    }
};

bool InUnElenco(const QWidget& controllo)
{
    for (const QWidget* su = controllo.parentWidget(); su; su = su->parentWidget())
        if (qobject_cast<const QAbstractItemView*>(su))
            return true;
    return false;
}

// The layouts share the room again after a font changed.
void Riassetta(QWidget* finestra)
{
    for (int i = 0; i < 4; ++i)
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    if (QLayout* layout = finestra->layout())
        layout->activate();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
}

// Half a point less; false when the font is at the floor already. A frame's controls keep
// their own font: only its title is to shrink.
bool RiduciCarattere(QWidget* controllo)
{
    if (qobject_cast<QGroupBox*>(controllo))
        for (QWidget* figlio : controllo->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            if (!figlio->testAttribute(Qt::WA_SetFont))
                figlio->setFont(figlio->font());
    QFont font = controllo->font();
    const double punti = font.pointSizeF();
    if (punti <= PuntiMinimi)
        return false;
    font.setPointSizeF(std::max(PuntiMinimi, punti - Passo));
    controllo->setFont(font);
    return true;
}

// The column heads of a list, or the list whose heads these are.
QHeaderView* Testata(QWidget* controllo)
{
    if (auto* testata = qobject_cast<QHeaderView*>(controllo))
        return testata;
    if (auto* albero = qobject_cast<QTreeView*>(controllo))
        return albero->header();
    if (auto* tavola = qobject_cast<QTableView*>(controllo))
        return tavola->horizontalHeader();
    return nullptr;
}

// Columns wider than the list's room by more than the last of them: the list is meant to scroll.
bool ScorreComunque(const QHeaderView& testata)
{
    const int oltre = testata.length() - testata.viewport()->width();
    return testata.count() > 0 && oltre >= testata.sectionSize(testata.logicalIndex(testata.count() - 1));
}

// A cut column takes the room the list has to spare, or any room when the list scrolls anyway.
bool AllargaColonna(const TestoTagliato& tagliato)
{
    QHeaderView* testata = Testata(tagliato.controllo);
    if (!testata || tagliato.colonna < 0 || testata->sectionResizeMode(tagliato.colonna) != QHeaderView::Interactive)
        return false;
    const bool ultima = testata->visualIndex(tagliato.colonna) == testata->count() - 1;
    if (ultima && testata->stretchLastSection())
        return false;
    if (!ScorreComunque(*testata) && testata->viewport()->width() - testata->length() < tagliato.mancano)
        return false;
    testata->resizeSection(tagliato.colonna, testata->sectionSize(tagliato.colonna) + tagliato.mancano);
    return true;
}

// A smaller font; columns that overrun their list shrink with the list's font.
bool Rimpicciolisci(QWidget* controllo)
{
    auto* testata = qobject_cast<QHeaderView*>(controllo);
    auto* elenco = testata ? qobject_cast<QAbstractItemView*>(testata->parentWidget()) : nullptr;
    if (!elenco || testata->length() <= testata->viewport()->width())
        return RiduciCarattere(controllo);
    const double prima = elenco->font().pointSizeF();
    if (!RiduciCarattere(elenco))
        return false;
    if (testata->testAttribute(Qt::WA_SetFont))
        RiduciCarattere(testata);
    const double rapporto = elenco->font().pointSizeF() / prima;
    for (int i = 0; i < testata->count(); ++i)
        testata->resizeSection(i, static_cast<int>(testata->sectionSize(i) * rapporto));
    return true;
}

// A window is fitted once it shows and whenever a control of it asks for room again (a new
// text, a raised pane), once per turn of the event loop.
class FiltroMostra : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* oggetto, QEvent* evento) override
    {
        if ((evento->type() == QEvent::Show || evento->type() == QEvent::LayoutRequest) && oggetto->isWidgetType()) {
            QWidget* finestra = static_cast<QWidget*>(oggetto)->window();
            if (finestra->isVisible() && !finestra->property(InAttesa).toBool()) {
                finestra->setProperty(InAttesa, true);
                QTimer::singleShot(0, finestra, [finestra] {
                    finestra->setProperty(InAttesa, false);
                    AdattaTesti(finestra);
                });
            }
        }
        return false;
    }

private:
    static constexpr const char* InAttesa = "lapidaraTestiInAttesa";
};

}  // namespace

std::vector<TestoTagliato> TestiTagliati(QWidget* finestra)
{
    Misura misura;
    QList<QWidget*> controlli = {finestra};
    for (QWidget* figlio : finestra->findChildren<QWidget*>())
        if (Visibile(*figlio, *finestra) && figlio->window() == finestra->window())
            controlli.append(figlio);
    for (QWidget* controllo : controlli) {
        if (auto* etichetta = qobject_cast<QLabel*>(controllo))
            misura.Etichetta(*etichetta);
        else if (auto* pulsante = qobject_cast<QPushButton*>(controllo))
            misura.Pulsante(*pulsante);
        else if (qobject_cast<QCheckBox*>(controllo) || qobject_cast<QRadioButton*>(controllo))
            misura.Casella(*static_cast<QAbstractButton*>(controllo));
        else if (auto* cornice = qobject_cast<QGroupBox*>(controllo))
            misura.Cornice(*cornice);
        else if (auto* schede = qobject_cast<QTabBar*>(controllo))
            misura.Schede(*schede);
        else if (auto* testata = qobject_cast<QHeaderView*>(controllo))
            misura.Intestazione(*testata);
        else if (auto* elenco = qobject_cast<QAbstractItemView*>(controllo))
            misura.Celle(*elenco);
        if (InUnElenco(*controllo))
            misura.Valore(*controllo);
    }
    return misura.tagliati;
}

void AdattaTesti(QWidget* finestra)
{
    Riassetta(finestra);
    for (int passata = 0; passata < PassateMassime; ++passata) {
        std::set<QWidget*> stretti;
        std::set<std::pair<QWidget*, int>> allargate;
        bool cambiato = false;
        for (const TestoTagliato& tagliato : TestiTagliati(finestra)) {
            if (allargate.count({tagliato.controllo, tagliato.colonna}))
                continue;
            if (AllargaColonna(tagliato)) {
                allargate.insert({tagliato.controllo, tagliato.colonna});
                cambiato = true;
            } else {
                stretti.insert(tagliato.controllo);
            }
        }
        for (QWidget* controllo : stretti)
            cambiato |= Rimpicciolisci(controllo);
        if (!cambiato)
            return;
        Riassetta(finestra);
    }
}

void AdattaTestiAllaMostra(QApplication& applicazione)
{
    applicazione.installEventFilter(new FiltroMostra(&applicazione));
}

}  // namespace dialogs
