#include "dialogs/testiinteri.h"

#include "dialogs/colonneinvista.h"
#include "platform/qt/connetti.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLayout>
#include <QLineEdit>
#include <QScrollBar>
#include <QTimer>

#include <algorithm>
#include <set>

namespace dialogs {

using platform::qt::AlConfine;
using platform::qt::Connetti;

namespace {

constexpr double PuntiMinimi = 6.0;
constexpr double Passo = 0.5;
constexpr int PassateMassime = 12;
constexpr const char* Seguito = "lapidaraElencoSeguito";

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
    auto* elenco = qobject_cast<QAbstractItemView*>(controllo);
    return elenco ? TestataColonne(*elenco) : nullptr;
}

// A cut column takes the room the list has to spare, or any room when the list scrolls anyway; in
// a window that widens for its lists, a last column that fills the list's room stops filling it.
bool AllargaColonna(const TestoTagliato& tagliato)
{
    QHeaderView* testata = Testata(tagliato.controllo);
    if (!testata || tagliato.colonna < 0 || testata->sectionResizeMode(tagliato.colonna) != QHeaderView::Interactive)
        return false;
    const bool ultima = testata->visualIndex(tagliato.colonna) == testata->count() - 1;
    if (ultima && testata->stretchLastSection()) {
        if (!SiAllargaPerLeColonne(*testata))
            return false;
        testata->setStretchLastSection(false);
    }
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

// A window is fitted once it shows, whenever a control of it asks for room again (a text set
// while it shows, a raised pane), whenever a list of it scrolls other rows into view, as only
// the rows in view are measured, whenever a list's rows are added or changed and whenever a box
// in a list's row shows another value; at most once per turn of the event loop. The room its own fitting asks for is measured by that fitting: it
// asks for no other. A list scrolls sideways by whole columns; a list placed without a layout
// follows its window's width.
class FiltroMostra : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* oggetto, QEvent* evento) override
    {
        if (!oggetto->isWidgetType())
            return false;
        auto* controllo = static_cast<QWidget*>(oggetto);
        if (evento->type() == QEvent::Show) {
            if (auto* elenco = qobject_cast<QAbstractItemView*>(controllo))
                Segui(*elenco);
            SeguiValore(*controllo);
        }
        if (evento->type() == QEvent::Resize && controllo->isWindow())
            ListeAllaLarghezza(*controllo);
        if (evento->type() == QEvent::Show || evento->type() == QEvent::LayoutRequest)
            Adatta(controllo->window());
        return false;
    }

private:
    void Segui(QAbstractItemView& elenco)
    {
        if (elenco.property(Seguito).toBool())
            return;
        elenco.setProperty(Seguito, true);
        MostraColonneIntere(elenco);
        const auto adatta = [&elenco] { Adatta(elenco.window()); };
        Connetti(elenco.verticalScrollBar(), &QScrollBar::valueChanged, &elenco, adatta);
        if (QAbstractItemModel* modello = elenco.model()) {
            Connetti(modello, &QAbstractItemModel::rowsInserted, &elenco, adatta);
            Connetti(modello, &QAbstractItemModel::dataChanged, &elenco, adatta);
            Connetti(modello, &QAbstractItemModel::modelReset, &elenco, adatta);
        }
    }

    // A box in a list's row, as the property panes have, asks for no room when the program sets
    // its value: the text it then shows is fitted as it changes.
    static void SeguiValore(QWidget& controllo)
    {
        if (controllo.property(Seguito).toBool() || !InUnElenco(controllo))
            return;
        const auto adatta = [&controllo] { Adatta(controllo.window()); };
        if (auto* linea = qobject_cast<QLineEdit*>(&controllo))
            Connetti(linea, &QLineEdit::textChanged, linea, adatta);
        else if (auto* scelte = qobject_cast<QComboBox*>(&controllo))
            Connetti(scelte, &QComboBox::currentTextChanged, scelte, adatta);
        else
            return;
        controllo.setProperty(Seguito, true);
    }

    static void Adatta(QWidget* finestra)
    {
        if (!finestra->isVisible() || finestra->property(AdattamentoInAttesa).toBool())
            return;
        finestra->setProperty(AdattamentoInAttesa, true);
        QTimer::singleShot(0, finestra, AlConfine([finestra] {
            AdattaTesti(finestra);
            finestra->setProperty(AdattamentoInAttesa, false);
        }));
    }
};

// Draws every control again: a control whose font or columns changed is not always repainted
// whole by itself, and what the screen keeps of it would show the old text cut.
void RidisegnaTutto(QWidget* finestra)
{
    finestra->update();
    for (QWidget* controllo : finestra->findChildren<QWidget*>())
        controllo->update();
}

}  // namespace

void AdattaTesti(QWidget* finestra)
{
    Riassetta(finestra);
    bool adattata = false;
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
        cambiato |= AllargaPerLeColonne(*finestra);
        if (!cambiato)
            break;
        adattata = true;
        Riassetta(finestra);
    }
    if (adattata)
        RidisegnaTutto(finestra);
}

void AdattaTestiAllaMostra(QApplication& applicazione)
{
    applicazione.installEventFilter(new FiltroMostra(&applicazione));
}

}  // namespace dialogs
