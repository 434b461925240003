// Driving a modal window from outside its event loop (the build's picture tool, the tests): an
// action that runs once the window has opened, inside its own event loop.
#pragma once

#include <functional>

class QWidget;

namespace platform::qt {

// Runs `azione` on the next modal window to open other than `aperta` (the one open now, if any).
void AllaProssimaModale(std::function<void(QWidget*)> azione, QWidget* aperta = nullptr);

}  // namespace platform::qt
