#include "dialogs/selezionealfuoco.h"

#include "platform/qt/connetti.h"

#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QLineEdit>
#include <QTimer>

namespace dialogs {

namespace {

// The box of an editable list takes the focus through the list, which hands the box its focus
// event past any filter: the list is the one watched.
class FiltroSelezione : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* oggetto, QEvent* evento) override
    {
        if (evento->type() != QEvent::FocusIn)
            return false;
        if (auto* casella = qobject_cast<QLineEdit*>(oggetto))
            SelezionaTutto(casella);
        else if (auto* elenco = qobject_cast<QComboBox*>(oggetto); elenco && elenco->lineEdit())
            SelezionaTutto(elenco->lineEdit());
        return false;
    }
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
