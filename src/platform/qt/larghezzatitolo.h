// The room a window's caption needs on a window manager's title bar, measured on the window.
#pragma once

class QBoxLayout;
class QWidget;

namespace platform::qt {

// Width in pixels of the caption of `finestra` in the bold font of a title bar.
int LarghezzaTitolo(const QWidget& finestra);

// The width `larghezza` (pixels), or more where the caption of `finestra` needs it to be shown
// whole on a window manager's title bar.
int LarghezzaPerIlTitolo(const QWidget& finestra, int larghezza);

// `layout`, the whole layout of `finestra`, at least as wide as its caption needs on a title bar:
// for a window whose size its layout fixes.
void AllargaPerIlTitolo(QBoxLayout& layout, const QWidget& finestra);

}  // namespace platform::qt
