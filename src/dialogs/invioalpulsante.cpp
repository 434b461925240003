#include "dialogs/invioalpulsante.h"

#include "dialogs/pressionitasti.h"
#include "platform/qt/connetti.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialogButtonBox>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextEdit>
#include <QWindow>

namespace dialogs {

using platform::qt::Connetti;

namespace {

bool Invio(const QKeyEvent& tasto)
{
    return (tasto.key() == Qt::Key_Return || tasto.key() == Qt::Key_Enter) &&
           (tasto.modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
}

// The keys whose repeats press no button: Return, and Space, which a button takes as a click.
bool Giudicato(const QKeyEvent& tasto)
{
    return Invio(tasto) || tasto.key() == Qt::Key_Space;
}

// A box where Return types a new line.
bool ScriveRighe(const QObject* oggetto)
{
    if (const auto* testo = qobject_cast<const QPlainTextEdit*>(oggetto))
        return !testo->isReadOnly();
    if (const auto* testo = qobject_cast<const QTextEdit*>(oggetto))
        return !testo->isReadOnly();
    return false;
}

// Once a push button is made, before it shows: no default of its own accord.
void NonPredefinito(QObject* oggetto)
{
    auto* pulsante = qobject_cast<QPushButton*>(oggetto);
    if (pulsante && !qobject_cast<QDialogButtonBox*>(pulsante->parentWidget()))
        pulsante->setAutoDefault(false);
}

// Seen before the widgets' own handling, which would leave Return to the window's default button.
class InvioAlPulsante : public QObject {
public:
    using QObject::QObject;

    // The keyboard has gone to another window, of this program or of another: a key's release
    // goes there, or nowhere (Qt drops a key for a window that a modal one blocks).
    void FinestraCambiata() { pressioni_.TuttiSu(); }

protected:
    bool eventFilter(QObject* oggetto, QEvent* evento) override
    {
        switch (evento->type()) {
        case QEvent::Polish:
            NonPredefinito(oggetto);
            return false;
        case QEvent::KeyRelease:
            Rilasciato(static_cast<const QKeyEvent&>(*evento));
            return false;
        case QEvent::KeyPress:
            return Premuto(oggetto, static_cast<const QKeyEvent&>(*evento));
        default:
            return false;
        }
    }

private:
    bool Premuto(QObject* oggetto, const QKeyEvent& tasto)
    {
        if (Invio(tasto))
            return InvioPremuto(oggetto, Propria(tasto));
        // A button goes down on Space and is clicked as the key comes up while it is down: a
        // repeat kept from it leaves it up, so that the releases of the repeats click nothing.
        if (tasto.key() == Qt::Key_Space)
            return !Propria(tasto) && qobject_cast<QAbstractButton*>(oggetto);
        return false;
    }

    static bool InvioPremuto(QObject* oggetto, bool propria)
    {
        if (auto* pulsante = qobject_cast<QPushButton*>(oggetto)) {
            if (propria)
                pulsante->click();
            return true;
        }
        // The window (a QWindow) sees the key first and hands it on to its widgets.
        return !propria && oggetto->isWidgetType() && !ScriveRighe(oggetto);
    }

    void Rilasciato(const QKeyEvent& tasto)
    {
        if (!Giudicato(tasto))
            return;
        pressioni_.Rilasciato(tasto.key(), tasto.timestamp());
        ultima_ = {};
    }

    // Whether the press is the user's own. Qt hands one press to the window, then to the widget
    // with the focus and up its parents until one takes it: it is judged once.
    bool Propria(const QKeyEvent& tasto)
    {
        const Pressione questa{&tasto, tasto.key(), tasto.timestamp(), tasto.isAutoRepeat()};
        if (questa != ultima_) {
            ultima_ = questa;
            ultimaPropria_ = pressioni_.Premuto(tasto.key(), tasto.timestamp(), tasto.isAutoRepeat());
        }
        return ultimaPropria_;
    }

    struct Pressione {
        const QKeyEvent* evento = nullptr;
        int tasto = 0;
        quint64 istante = 0;
        bool segnata = false;

        bool operator==(const Pressione&) const = default;
    };

    PressioniTasti pressioni_;
    Pressione ultima_;
    bool ultimaPropria_ = false;
};

}  // namespace

void InvioPremeIlPulsante(QApplication& applicazione)
{
    auto* filtro = new InvioAlPulsante(&applicazione);
    applicazione.installEventFilter(filtro);
    Connetti(&applicazione, &QGuiApplication::focusWindowChanged, filtro,
             &InvioAlPulsante::FinestraCambiata);
}

}  // namespace dialogs
