// The frame a window manager puts about a top-level window, and the main window's frame over the
// free area of its screen.
#pragma once

#include <QMargins>

class QWidget;

namespace platform::qt {

// The frame the window manager gave `finestra`, or a usual one before it has framed it.
QMargins CorniceDi(const QWidget& finestra);

// The window, its frame and title bar included, over the whole free area of its screen (the screen
// less the desktop's panels), not maximised: now with the frame CorniceDi tells, and again once
// the window manager has framed the window shown, with the frame it gave.
void OccupaAreaDiLavoro(QWidget& finestra);

}  // namespace platform::qt
