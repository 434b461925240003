#include "dialogs/iniziovisibile.h"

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
            MostraInizio(*static_cast<QComboBox*>(oggetto));
        return false;
    }
};

}  // namespace

void InizioVisibile(QComboBox& elenco) { elenco.installEventFilter(new FiltroUscita(&elenco)); }

void MostraInizio(QComboBox& elenco)
{
    if (QLineEdit* casella = elenco.lineEdit(); casella && !elenco.hasFocus())
        casella->setCursorPosition(0);
}

}  // namespace dialogs
