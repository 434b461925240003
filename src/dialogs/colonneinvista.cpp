#include "dialogs/colonneinvista.h"

#include "dialogs/colonneintere.h"
#include "platform/qt/connetti.h"

#include <QAbstractItemView>
#include <QCoreApplication>
#include <QDockWidget>
#include <QHeaderView>
#include <QLayout>
#include <QMainWindow>
#include <QPaintEvent>
#include <QScreen>
#include <QScrollBar>
#include <QTableView>
#include <QTreeView>

#include <algorithm>

namespace dialogs {

using platform::qt::Connetti;

namespace {

constexpr const char* Progetto = "lapidaraMisuraDiProgetto";
constexpr const char* MargineDestro = "lapidaraMargineDestro";
constexpr const char* ColonneIntereInVista = "lapidaraColonneIntere";
constexpr const char* ColonneMisurate = "lapidaraColonneMisurate";
constexpr const char* MisuraPropria = "lapidaraMisuraPropria";

// The span of the view where whole columns lie, as the heads place them.
Tratto TrattoIntero(const QHeaderView& testata)
{
    std::vector<ColonnaInVista> colonne;
    for (int v = 0; v < testata.count(); ++v) {
        const int logica = testata.logicalIndex(v);
        if (!testata.isSectionHidden(logica))
            colonne.push_back({testata.sectionViewportPosition(logica), testata.sectionSize(logica)});
    }
    return ColonneIntere(colonne, testata.viewport()->width());
}

// Paints the view and its heads within the span of whole columns only: the paint event goes on
// again with its region cut to that span.
class SoloColonneIntere : public QObject {
public:
    SoloColonneIntere(QHeaderView& testata, QObject* genitore) : QObject(genitore), testata_(testata) {}

protected:
    bool eventFilter(QObject* oggetto, QEvent* evento) override
    {
        if (inoltro_ || evento->type() != QEvent::Paint)
            return false;
        const Tratto tratto = TrattoIntero(testata_);
        const QRegion prima = static_cast<QPaintEvent*>(evento)->region();
        const QRegion dentro = prima & QRect(tratto.inizio, prima.boundingRect().top(), tratto.fine - tratto.inizio,
                                             prima.boundingRect().height());
        if (dentro == prima)
            return false;
        if (!dentro.isEmpty()) {
            QPaintEvent ridotto(dentro);
            inoltro_ = true;
            QCoreApplication::sendEvent(oggetto, &ridotto);
            inoltro_ = false;
        }
        return true;
    }

private:
    QHeaderView& testata_;
    bool inoltro_ = false;
};

// The tables and trees `finestra` shows, none of a window of their own.
std::vector<QAbstractItemView*> Elenchi(QWidget& finestra)
{
    std::vector<QAbstractItemView*> elenchi;
    for (QAbstractItemView* elenco : finestra.findChildren<QAbstractItemView*>())
        if (TestataColonne(*elenco) && elenco->isVisibleTo(&finestra) && elenco->window() == &finestra)
            elenchi.push_back(elenco);
    return elenchi;
}

bool Collocato(const QWidget& elenco) { return elenco.parentWidget() && !elenco.parentWidget()->layout(); }

// The first time: the size the window has is its smallest, and it can be enlarged.
void RendiAllargabile(QWidget& finestra, const std::vector<QAbstractItemView*>& elenchi)
{
    if (finestra.property(Progetto).isValid())
        return;
    finestra.setProperty(Progetto, finestra.size());
    if (QLayout* layout = finestra.layout())
        layout->setSizeConstraint(QLayout::SetDefaultConstraint);
    finestra.setMinimumSize(finestra.size());
    finestra.setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    for (QAbstractItemView* elenco : elenchi)
        if (Collocato(*elenco)) {
            elenco->setProperty(MargineDestro, elenco->parentWidget()->width() - elenco->geometry().right() - 1);
            elenco->setProperty(Progetto, elenco->width());
        }
}

}  // namespace

QHeaderView* TestataColonne(QAbstractItemView& elenco)
{
    if (auto* tavola = qobject_cast<QTableView*>(&elenco))
        return tavola->horizontalHeader();
    if (auto* albero = qobject_cast<QTreeView*>(&elenco))
        return albero->header();
    return nullptr;
}

void MostraColonneIntere(QAbstractItemView& elenco)
{
    QHeaderView* testata = TestataColonne(elenco);
    if (!testata || elenco.property(ColonneIntereInVista).toBool())
        return;
    elenco.setProperty(ColonneIntereInVista, true);
    auto* filtro = new SoloColonneIntere(*testata, &elenco);
    elenco.viewport()->installEventFilter(filtro);
    testata->viewport()->installEventFilter(filtro);
    elenco.setHorizontalScrollMode(QAbstractItemView::ScrollPerItem);
    // At the end of its range a view would show its last column at its right edge, the first
    // one in view cut: the first column in view starts at the left edge at every step. The view
    // and its heads are drawn again whole: shifted on the screen, a column that was cut at the
    // edge, and so left undrawn, would keep that gap where it now lies whole.
    Connetti(elenco.horizontalScrollBar(), &QScrollBar::valueChanged, filtro, [&elenco, testata](int passo) {
        testata->setOffsetToSectionPosition(passo);
        elenco.viewport()->update();
        testata->viewport()->update();
    });
}

bool SiAllargaPerLeColonne(const QWidget& finestra)
{
    const QWidget* propria = finestra.window();
    return !qobject_cast<const QMainWindow*>(propria) && !qobject_cast<const QDockWidget*>(propria);
}

void TieniLaMisura(QWidget& finestra) { finestra.setProperty(MisuraPropria, true); }

bool TieneLaMisura(const QWidget& finestra) { return finestra.property(MisuraPropria).toBool(); }

bool AllargaPerLeColonne(QWidget& finestra)
{
    if (!finestra.isWindow() || !SiAllargaPerLeColonne(finestra))
        return false;
    const std::vector<QAbstractItemView*> elenchi = Elenchi(finestra);
    if (elenchi.empty())
        return false;
    RendiAllargabile(finestra, elenchi);
    if (TieneLaMisura(finestra))
        return false;
    int mancano = 0;
    int colonne = 0;
    for (QAbstractItemView* elenco : elenchi) {
        const QHeaderView& testata = *TestataColonne(*elenco);
        mancano = std::max(mancano, testata.length() - elenco->viewport()->width());
        colonne += testata.length();
    }
    const QVariant misurate = finestra.property(ColonneMisurate);
    finestra.setProperty(ColonneMisurate, colonne);
    mancano = MancanzaDaColmare(mancano, misurate.isValid() ? std::optional(colonne - misurate.toInt()) : std::nullopt);
    const QScreen* schermo = finestra.screen();
    if (!schermo || mancano <= 0)
        return false;
    const QRect libero = schermo->availableGeometry();
    const int cornice = finestra.frameGeometry().width() - finestra.width();
    const int larghezza = LarghezzaPerLeColonne(finestra.width(), mancano, libero.width() - cornice);
    if (larghezza == finestra.width())
        return false;
    finestra.resize(larghezza, finestra.height());
    const int sinistra =
        SinistraNelloSchermo(finestra.frameGeometry().left(), larghezza + cornice, libero.left(), libero.width());
    if (sinistra != finestra.frameGeometry().left())
        finestra.move(sinistra, finestra.frameGeometry().top());
    ListeAllaLarghezza(finestra);
    return true;
}

void ListeAllaLarghezza(QWidget& finestra)
{
    for (QAbstractItemView* elenco : finestra.findChildren<QAbstractItemView*>()) {
        const QVariant margine = elenco->property(MargineDestro);
        QHeaderView* testata = TestataColonne(*elenco);
        if (!margine.isValid() || !testata)
            continue;
        const int prima = elenco->property(Progetto).toInt();
        const int colonne = elenco->width() - elenco->viewport()->width() + testata->length();
        const int spazio = elenco->parentWidget()->width() - elenco->x() - margine.toInt();
        elenco->resize(LarghezzaPerLeColonne(prima, colonne - prima, spazio), elenco->height());
    }
}

}  // namespace dialogs
