// A key held down, its events handed through Qt as the window system hands them over, so that a
// test can hold it the same way every run: a press, the keyboard's repeats, the last release.
#pragma once

#include <QApplication>
#include <QKeyEvent>
#include <QWidget>

#include <cstdint>

// How the repeats of a held key come.
enum class Ripetizioni {
    Segnate,        // each a release and a press of one instant, both marked as repeats
    ComeX11,        // the same, unmarked: X11 when Qt does not find the two in its queue together
    SoloPressioni,  // presses alone, unmarked: a keyboard set to detectable repeats
};

// `tasto` held down through `ripetizioni` repeats, each event to `dove` or, without it, to the
// widget that has the focus as the event comes, as the keyboard's events go.
inline void TastoTenuto(Qt::Key tasto, Ripetizioni modo, int ripetizioni, QWidget* dove = nullptr)
{
    uint64_t istante = 1000;  // ms
    const auto invia = [&](QEvent::Type tipo, bool segnata) {
        const Qt::KeyboardModifiers modificatori = tasto == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier;
        QKeyEvent evento(tipo, tasto, modificatori, tasto == Qt::Key_Space ? QStringLiteral(" ") : QStringLiteral("\r"),
                         segnata);
        evento.setTimestamp(istante);
        QApplication::sendEvent(dove ? dove : QApplication::focusWidget(), &evento);
    };
    invia(QEvent::KeyPress, false);
    istante += 500;
    for (int r = 0; r < ripetizioni; ++r, istante += 33) {
        if (modo != Ripetizioni::SoloPressioni)
            invia(QEvent::KeyRelease, modo == Ripetizioni::Segnate);
        invia(QEvent::KeyPress, modo == Ripetizioni::Segnate);
    }
    invia(QEvent::KeyRelease, false);
}
