#include "dialogs/invioalpulsante.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QKeyEvent>
#include <QPushButton>

namespace dialogs {

namespace {

bool Invio(const QKeyEvent& tasto)
{
    return (tasto.key() == Qt::Key_Return || tasto.key() == Qt::Key_Enter) &&
           (tasto.modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
}

// Once a push button is made, before it shows: no default of its own accord.
void NonPredefinito(QObject* oggetto)
{
    auto* pulsante = qobject_cast<QPushButton*>(oggetto);
    if (pulsante && !qobject_cast<QDialogButtonBox*>(pulsante->parentWidget()))
        pulsante->setAutoDefault(false);
}

// Seen before the button's own handling, which would leave Return to the window's default
// button. A key held down presses the button once.
class InvioAlPulsante : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* oggetto, QEvent* evento) override
    {
        if (evento->type() == QEvent::Polish)
            NonPredefinito(oggetto);
        if (evento->type() != QEvent::KeyPress)
            return false;
        auto* pulsante = qobject_cast<QPushButton*>(oggetto);
        const auto& tasto = static_cast<const QKeyEvent&>(*evento);
        if (!pulsante || !Invio(tasto))
            return false;
        if (!tasto.isAutoRepeat())
            pulsante->click();
        return true;
    }
};

}  // namespace

void InvioPremeIlPulsante(QApplication& applicazione)
{
    applicazione.installEventFilter(new InvioAlPulsante(&applicazione));
}

}  // namespace dialogs
