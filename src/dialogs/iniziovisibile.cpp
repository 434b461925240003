#include "dialogs/iniziovisibile.h"

#include "platform/qt/connetti.h"

#include <QComboBox>
#include <QEvent>
#include <QFocusEvent>
#include <QLineEdit>

namespace dialogs {

namespace {

// The list takes the focus for its box and hands it the focus events; a pop-up of the list, or of
// the box's own menu, takes the focus for a moment only.
class FiltroUscita : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* oggetto, QEvent* evento) override
    {
        if (evento->type() == QEvent::FocusOut && static_cast<QFocusEvent*>(evento)->reason() != Qt::PopupFocusReason)
            if (QLineEdit* casella = static_cast<QComboBox*>(oggetto)->lineEdit())
                casella->setCursorPosition(0);
        return false;
    }
};

}  // namespace

void InizioVisibile(QComboBox& elenco)
{
    QLineEdit* casella = elenco.lineEdit();
    if (!casella)
        return;
    platform::qt::Connetti(casella, &QLineEdit::textChanged, casella, [casella] {
        if (!casella->hasFocus())
            casella->setCursorPosition(0);
    });
    elenco.installEventFilter(new FiltroUscita(&elenco));
}

}  // namespace dialogs
