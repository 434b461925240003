/*
 * Polls every 10 ms, each timer shot setting the next until a visible modal window other than the
 * excluded one appears.
 */
#include "platform/qt/prossimamodale.h"

#include "platform/qt/connetti.h"

#include <QApplication>
#include <QTimer>
#include <QWidget>

namespace platform::qt {

void AllaProssimaModale(std::function<void(QWidget*)> azione, QWidget* aperta)
{
    QTimer::singleShot(10, AlConfine([azione = std::move(azione), aperta]() mutable {
        QWidget* finestra = QApplication::activeModalWidget();
        // The excluded window is only compared by address, never dereferenced.
        if (!finestra || finestra == aperta || !finestra->isVisible())
            AllaProssimaModale(std::move(azione), aperta);
        else
            azione(finestra);
    }));
}

}  // namespace platform::qt
