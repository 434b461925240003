#include "dialogs/selezionealfuoco.h"

#include "dialogs/arrivofuoco.h"
#include "platform/qt/connetti.h"

#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QFocusEvent>
#include <QLineEdit>
#include <QPointer>
#include <QTimer>

#include <algorithm>
#include <vector>

namespace dialogs {

namespace {

// The box that `oggetto` gives the keyboard to: itself, or the box of an editable list, which takes
// the focus through the list, which hands the box its focus event past any filter.
QLineEdit* CasellaDi(QObject* oggetto)
{
    if (auto* casella = qobject_cast<QLineEdit*>(oggetto))
        return casella;
    auto* elenco = qobject_cast<QComboBox*>(oggetto);
    return elenco ? elenco->lineEdit() : nullptr;
}

class FiltroSelezione : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* oggetto, QEvent* evento) override
    {
        if (evento->type() == QEvent::Show)
            Mostrata(oggetto);
        if (evento->type() != QEvent::FocusIn && evento->type() != QEvent::FocusOut)
            return false;
        QLineEdit* casella = CasellaDi(oggetto);
        if (!casella)
            return false;
        auto* osservato = static_cast<QWidget*>(oggetto);
        const Qt::FocusReason motivo = static_cast<QFocusEvent*>(evento)->reason();
        if (evento->type() == QEvent::FocusOut) {
            if (motivo == Qt::ActiveWindowFocusReason)
                lasciate_.emplace_back(osservato);
        } else if (SelezionaAllArrivo(Arrivo(osservato, motivo))) {
            SelezionaTutto(casella);
        }
        return false;
    }

private:
    // How the keyboard came to `casella`; whether it left with its window is asked once.
    ArrivoFuoco Arrivo(QWidget* casella, Qt::FocusReason motivo)
    {
        const bool lasciata = std::erase(lasciate_, casella) > 0;
        switch (motivo) {
        case Qt::MouseFocusReason:
            return ArrivoFuoco::Clic;
        case Qt::TabFocusReason:
        case Qt::BacktabFocusReason:
        case Qt::ShortcutFocusReason:
        case Qt::MenuBarFocusReason:
            return ArrivoFuoco::Tasto;
        case Qt::PopupFocusReason:
            return ArrivoFuoco::RitornoDaTendina;
        case Qt::ActiveWindowFocusReason:
            return lasciata ? ArrivoFuoco::RitornoConFinestra : ArrivoFuoco::AperturaFinestra;
        default:
            return ArrivoFuoco::Programma;
        }
    }

    // A window shown afresh gives its boxes the keyboard as at its first opening.
    void Mostrata(QObject* oggetto)
    {
        if (!oggetto->isWidgetType() || !static_cast<QWidget*>(oggetto)->isWindow())
            return;
        std::erase_if(lasciate_, [oggetto](const QPointer<QWidget>& casella) {
            return !casella || casella->window() == oggetto;
        });
    }

    // The boxes that lost the keyboard with their window, which has not been shown afresh since.
    std::vector<QPointer<QWidget>> lasciate_;
};

}  // namespace

void SelezionaTutto(QLineEdit* casella)
{
    QTimer::singleShot(0, casella, platform::qt::AlConfine([casella] {
        casella->home(false);
        casella->end(true);
    }));
}

void SelezionaAlFuoco(QApplication& applicazione)
{
    applicazione.installEventFilter(new FiltroSelezione(&applicazione));
}

}  // namespace dialogs
