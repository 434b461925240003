// What a window says to an X11 window manager beyond what Qt's window flags can say.
#pragma once

class QWidget;

namespace platform::qt {

// A title bar and no window button at all (no close, minimise or maximise), said in the Motif
// hints by their functions and by their decorations both: for such a window Qt gives only the
// functions, which leaves the decorations, buttons included, to the manager. To be called once
// the window exists and before it is mapped; nothing away from X11.
void SoloBarraDelTitolo(QWidget* finestra);

}  // namespace platform::qt
