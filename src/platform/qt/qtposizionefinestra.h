// The placement of a top-level window in the settings store: Left, Top, Width and Height in
// twips under the keys "MainLeft", "MainTop", "MainWidth" and "MainHeight" of one section.
#pragma once

#include <string>

class QWidget;

namespace platform::qt {

// The frame's place and size as it is now.
void SalvaPosizioneFinestra(const QWidget& finestra, const std::string& sezione);

// Moves and sizes the window to the stored values; a value not stored keeps the window's own.
void LeggiPosizioneFinestra(QWidget& finestra, const std::string& sezione);

}  // namespace platform::qt
