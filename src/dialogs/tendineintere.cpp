/*
 * An application-wide event filter picks out the combo boxes, starts following each at its Polish
 * event, and from then on sets its drop-down's minimum width again when rows, data, font or style
 * change. Two properties on the list hold the state: that its model is connected, and that a
 * widening is queued.
 */
#include "dialogs/tendineintere.h"

#include "platform/qt/connetti.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QScreen>
#include <QStyle>
#include <QTimer>

#include <algorithm>

namespace dialogs {

namespace {

constexpr const char* Seguita = "lapidaraTendinaSeguita";
constexpr const char* InAttesa = "lapidaraTendinaInAttesa";

// The drop-down widened once the events of this turn are done: a list takes its new font, and
// fills its rows, in steps.
void Allarga(QComboBox& elenco)
{
    // Filling a list with 500 rows one by one queues one timer, not 500.
    if (elenco.property(InAttesa).toBool())
        return;
    elenco.setProperty(InAttesa, true);
    QTimer::singleShot(0, &elenco, platform::qt::AlConfine([&elenco] {
        // Cleared first, so a change that comes while measuring can queue a pass of its own.
        elenco.setProperty(InAttesa, false);
        const QScreen* schermo = elenco.screen();
        // Without a screen the limit equals the wanted width and cuts nothing.
        const int massima = schermo ? schermo->availableGeometry().width() : LarghezzaTendina(elenco);
        elenco.view()->setMinimumWidth(std::min(LarghezzaTendina(elenco), massima));
    }));
}

class FiltroTendine : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* oggetto, QEvent* evento) override
    {
        auto* elenco = qobject_cast<QComboBox*>(oggetto);
        if (!elenco)
            return false;
        switch (evento->type()) {
        case QEvent::Polish: Segui(*elenco); break;
        case QEvent::FontChange:
        case QEvent::StyleChange:
            // A change before Polish needs no answer: Segui ends with a widening.
            if (elenco->property(Seguita).toBool())
                Allarga(*elenco);
            break;
        default: break;
        }
        return false;
    }

private:
    static void Segui(QComboBox& elenco)
    {
        // A second Polish would otherwise connect the model's signals twice.
        if (elenco.property(Seguita).toBool())
            return;
        elenco.setProperty(Seguita, true);
        const auto allarga = [&elenco] { Allarga(elenco); };
        QAbstractItemModel* modello = elenco.model();
        platform::qt::Connetti(modello, &QAbstractItemModel::rowsInserted, &elenco, allarga);
        platform::qt::Connetti(modello, &QAbstractItemModel::rowsRemoved, &elenco, allarga);
        platform::qt::Connetti(modello, &QAbstractItemModel::dataChanged, &elenco, allarga);
        platform::qt::Connetti(modello, &QAbstractItemModel::modelReset, &elenco, allarga);
        platform::qt::Connetti(modello, &QAbstractItemModel::layoutChanged, &elenco, allarga);
        Allarga(elenco);
    }
};

}  // namespace

int LarghezzaTendina(const QComboBox& elenco)
{
    const QAbstractItemView& vista = *elenco.view();
    // With 12 entries and 10 shown at once the bar's width is added; with 10 it is not.
    const bool scorre = elenco.count() > elenco.maxVisibleItems();
    return vista.sizeHintForColumn(elenco.modelColumn()) + 2 * vista.frameWidth() +
           (scorre ? vista.style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, &vista) : 0);
}

void TendineIntere(QApplication& applicazione) { applicazione.installEventFilter(new FiltroTendine(&applicazione)); }

}  // namespace dialogs
