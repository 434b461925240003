// Escape in a window that is not a dialog: the key a desktop window leaves by, doing what its
// own exit does.
#pragma once

#include <functional>

class QWidget;

namespace platform::qt {

// Escape, while `finestra` has the keyboard, runs `uscita`.
void EscEsce(QWidget& finestra, std::function<void()> uscita);

}  // namespace platform::qt
