/*
 * Binds Escape to a callback through a QShortcut that is a child of the window and so is destroyed
 * with it.
 */
#include "platform/qt/tastoesc.h"

#include "platform/qt/connetti.h"

#include <QShortcut>
#include <QWidget>

namespace platform::qt {

void EscEsce(QWidget& finestra, std::function<void()> uscita)
{
    auto* esc = new QShortcut(QKeySequence(Qt::Key_Escape), &finestra);
    Connetti(esc, &QShortcut::activated, &finestra, std::move(uscita));
}

}  // namespace platform::qt
