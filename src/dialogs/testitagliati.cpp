/*
 * Finds the texts of a window that are cut in its present layout, and by how many pixels.
 * TestiTagliati gathers the window and its visible descendants, hands each to the Misura method
 * for its kind, and returns what that object collected. The methods work out room needed less room
 * given, and Aggiungi keeps the positive results. No font or size is changed here: AdattaTesti
 * acts on the result, and settles pending layouts first, as stale sizes would give wrong lacks.
 */
#include "dialogs/testitagliati.h"

#include "dialogs/colonneinvista.h"

#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionComboBox>
#include <QStyleOptionGroupBox>
#include <QStyleOptionHeader>
#include <QTabBar>
#include <QTableView>
#include <QTreeView>

#include <algorithm>

namespace dialogs {
namespace {

// The text as drawn: "&" marks a mnemonic, "&&" a plain "&".
QString SenzaMnemonico(QString testo)
{
    // The doubled sign is parked under a control character while the single ones go: "Salva &&
    // &Esci" becomes "Salva & Esci". Removing the single ones first would take both halves of "&&"
    // too.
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
    // The visible part is moved into each parent's coordinates in turn and clipped there. A
    // control 100 wide at x 250 in a parent 300 wide keeps 50, so 50 are cut. One wholly outside,
    // even above or below, ends empty and counts as cut by its full width, which Visibile tests.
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

// The rows of a list that lie in its visible area, top to bottom, by their column 0: a table's by
// its row heads, a tree's from the row at its top down through the expanded rows, any other
// list's rows whose place meets the area.
std::vector<QModelIndex> RigheInVista(const QAbstractItemView& elenco)
{
    const QAbstractItemModel& modello = *elenco.model();
    const QRect area = elenco.viewport()->rect();
    std::vector<QModelIndex> righe;
    if (area.isEmpty())
        return righe;
    if (const auto* tavola = qobject_cast<const QTableView*>(&elenco)) {
        const QHeaderView& teste = *tavola->verticalHeader();
        // visualIndexAt answers -1 where no row lies. Below the last row that means going on to
        // the end; with no rows at all the range becomes 0 to -1 and the loop does nothing. Moved
        // rows are met in the order shown.
        const int ultima = teste.visualIndexAt(area.bottom());
        for (int v = std::max(teste.visualIndexAt(0), 0); v <= (ultima < 0 ? teste.count() - 1 : ultima); ++v)
            if (!teste.isSectionHidden(teste.logicalIndex(v)))
                righe.push_back(modello.index(teste.logicalIndex(v), 0, elenco.rootIndex()));
    } else if (const auto* albero = qobject_cast<const QTreeView*>(&elenco)) {
        // The top row is taken at column 0 because the point may fall on another column when the
        // tree is scrolled sideways. An empty tree gives an invalid index, which ends the loop at
        // once.
        for (QModelIndex riga = albero->indexAt(QPoint(0, 0)).siblingAtColumn(0);
             riga.isValid() && albero->visualRect(riga).top() <= area.bottom(); riga = albero->indexBelow(riga))
            righe.push_back(riga);
    } else {
        for (int r = 0; r < modello.rowCount(elenco.rootIndex()); ++r)
            if (elenco.visualRect(modello.index(r, 0, elenco.rootIndex())).intersects(area))
                righe.push_back(modello.index(r, 0, elenco.rootIndex()));
    }
    return righe;
}

class Misura {
public:
    // `mancano` is need less room, so 0 or less means the text fits and is dropped. A `colonna` of
    // -1 makes AllargaColonna refuse, which leaves a smaller font as the remedy.
    void Aggiungi(QWidget* controllo, const QString& testo, int mancano, int colonna = -1)
    {
        if (mancano > 0)
            tagliati.push_back({controllo, testo, mancano, colonna});
    }

    void Etichetta(QLabel& etichetta)
    {
        const QString testo = etichetta.text();
        // Rich text is left out, as its markup would be measured as if it were drawn.
        if (testo.isEmpty() || (etichetta.textFormat() != Qt::PlainText && Qt::mightBeRichText(testo)))
            return;
        const int margine = etichetta.margin();
        const QRect spazio = etichetta.contentsRect().adjusted(margine, margine, -margine - TagliataDaiGenitori(etichetta),
                                                               -margine);
        // A wrapped text lacks height, not width: what its lines need at the width still visible,
        // against the height it has.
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
        // The worst of three lacks: the title wider than its rectangle, the rectangle past the
        // frame's right edge, the title and a margin past the frame's width. A title of 90, a
        // rectangle from 10 to 89, a frame 95 wide and a margin of 9 give 10, -5 and 14, so 14.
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
            // A text needing 74 in a tab 60 long lacks 14; if the tab also sticks out of the bar
            // by 30, it lacks 30. No column is given, so the whole bar gets the smaller font.
            Aggiungi(&schede, schede.tabText(i), std::max(serve - lungo, oltre));
        }
    }

    void Intestazione(QHeaderView& testata)
    {
        if (!testata.model() || testata.orientation() != Qt::Horizontal)
            return;
        for (int i = 0; i < testata.count(); ++i) {
            if (testata.isSectionHidden(i))
                continue;
            const QString testo = testata.model()->headerData(i, Qt::Horizontal, Qt::DisplayRole).toString();
            if (!testo.isEmpty())
                Aggiungi(&testata, testo, LarghezzaTestata(testata, i) - testata.sectionSize(i), i);
        }
        // The last column must not lie behind the list's edge or its scroll bar.
        const int sporge = testata.length() - testata.viewport()->width();
        // Columns of 310 in a viewport of 300, the last one 80 wide, report a lack of 10. The
        // report names no column, so AllargaColonna refuses it and Rimpicciolisci shrinks the
        // list's font and columns together.
        if (sporge > 0 && !ScorreComunque(testata))
            Aggiungi(&testata, testata.model()->headerData(testata.logicalIndex(testata.count() - 1), Qt::Horizontal)
                                   .toString(),
                     sporge);
    }

    // The cells of the rows in view only: a list of thousands of rows costs what its visible
    // rows cost, and the rest are fitted as they scroll into view.
    void Celle(QAbstractItemView& elenco)
    {
        if (!elenco.model())
            return;
        for (const QModelIndex& riga : RigheInVista(elenco))
            for (int c = 0; c < elenco.model()->columnCount(riga.parent()); ++c)
                Cella(elenco, riga.siblingAtColumn(c));
    }

    // A value shown by a box that sits in a list's row, as the property panes show theirs.
    void Valore(QWidget& casella)
    {
        if (auto* linea = qobject_cast<QLineEdit*>(&casella)) {
            const int cornice = linea->hasFrame()
                                    ? linea->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, linea)
                                    : 0;
            const QMargins margini = linea->textMargins();
            // On either side the text loses 2 pixels and the frame: a text of 100 with a frame of
            // 1 and no margins needs 106.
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
    // The room the cell's delegate asks for: its text in the font it is drawn with, its picture
    // and their margins.
    void Cella(QAbstractItemView& elenco, const QModelIndex& indice)
    {
        const QString testo = indice.data(Qt::DisplayRole).toString();
        const QRect cella = elenco.visualRect(indice);
        // A cell covered by a widget is skipped, as TestiTagliati measures that widget through
        // Valore; a cell without a valid place, as in a hidden column, has no width to compare
        // with.
        if (testo.isEmpty() || elenco.indexWidget(indice) || !cella.isValid())
            return;
        Aggiungi(&elenco, testo, elenco.sizeHintForIndex(indice).width() - cella.width(), indice.column());
    }
};

}  // namespace

bool InUnElenco(const QWidget& controllo)
{
    for (const QWidget* su = controllo.parentWidget(); su; su = su->parentWidget())
        if (qobject_cast<const QAbstractItemView*>(su))
            return true;
    return false;
}

// The header must have a model, which Intestazione checks before it calls.
int LarghezzaTestata(const QHeaderView& testata, int colonna)
{
    const QAbstractItemModel& modello = *testata.model();
    const QString testo = modello.headerData(colonna, Qt::Horizontal, Qt::DisplayRole).toString();
    const QVariant carattere = modello.headerData(colonna, Qt::Horizontal, Qt::FontRole);
    QStyleOptionHeader opzione;
    opzione.initFrom(&testata);
    opzione.text = testo;
    // A font the model gives for this head wins over the header's own, which would misjudge a bold
    // head, say.
    opzione.fontMetrics = QFontMetrics(carattere.isValid() ? carattere.value<QFont>() : testata.font());
    opzione.icon = modello.headerData(colonna, Qt::Horizontal, Qt::DecorationRole).value<QIcon>();
    opzione.orientation = Qt::Horizontal;
    return testata.style()->sizeFromContents(QStyle::CT_HeaderSection, &opzione, QSize(), &testata).width();
}

// True when an overrun is accepted, not reported: the window widens for its lists' columns, or at
// least the whole last column lies out of view. Columns of 200, 200 and 100 in 350 overrun by 150,
// more than the last 100, so true; in 450 they overrun by 50, so false unless the window widens.
bool ScorreComunque(const QHeaderView& testata)
{
    const QWidget* elenco = testata.parentWidget();
    if (elenco && SiAllargaPerLeColonne(*elenco))
        return true;
    const int oltre = testata.length() - testata.viewport()->width();
    return testata.count() > 0 && oltre >= testata.sectionSize(testata.logicalIndex(testata.count() - 1));
}

std::vector<TestoTagliato> TestiTagliati(QWidget* finestra)
{
    Misura misura;
    QList<QWidget*> controlli = {finestra};
    // findChildren also goes down into dialogs and pop-ups the window owns; comparing windows
    // leaves them out, as each is fitted by itself when shown.
    for (QWidget* figlio : finestra->findChildren<QWidget*>())
        if (Visibile(*figlio, *finestra) && figlio->window() == finestra->window())
            controlli.append(figlio);
    for (QWidget* controllo : controlli) {
        // QHeaderView is itself a QAbstractItemView, so it must be asked for first: the other way
        // round the heads would be measured as cells and their titles missed.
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
        // A box's value is measured only inside a list; elsewhere a line edit or combo box reports
        // nothing, however long its text.
        if (InUnElenco(*controllo))
            misura.Valore(*controllo);
    }
    return misura.tagliati;
}

}  // namespace dialogs
