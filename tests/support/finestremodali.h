// Driving a modal window from a test: the action runs once the window has opened, inside its
// own event loop, whatever events the test's clicks process before it opens.
#pragma once

#include <QApplication>
#include <QTimer>
#include <QWidget>

#include <functional>

// Runs `azione` on the next modal window to open other than `aperta` (the one open now, if any).
inline void AllaProssimaModale(std::function<void(QWidget*)> azione, QWidget* aperta = nullptr)
{
    QTimer::singleShot(10, [azione = std::move(azione), aperta]() mutable {
        QWidget* finestra = QApplication::activeModalWidget();
        if (!finestra || finestra == aperta || !finestra->isVisible())
            AllaProssimaModale(std::move(azione), aperta);
        else
            azione(finestra);
    });
}

