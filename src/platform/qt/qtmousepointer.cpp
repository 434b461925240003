#include "platform/qt/qtmousepointer.h"

#include <QCursor>
#include <QGuiApplication>

namespace platform::qt {

void QtMousePointer::Set(Pointer pointer)
{
    // Qt stacks override cursors: drop them all, so one call always decides the pointer.
    while (QGuiApplication::overrideCursor())
        QGuiApplication::restoreOverrideCursor();
    switch (pointer) {
    case Pointer::Default: break;
    case Pointer::Arrow: QGuiApplication::setOverrideCursor(QCursor(Qt::ArrowCursor)); break;
    case Pointer::Hourglass: QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor)); break;
    }
}

}  // namespace platform::qt
