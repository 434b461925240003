// Return, and the keypad's Enter, on the push button that has the focus: that button is pressed,
// in every window of the program, whether or not it is the window's default, and never another
// one instead. Return anywhere else (a box, a list) is left to the window.
#pragma once

class QApplication;

namespace dialogs {

void InvioPremeIlPulsante(QApplication& applicazione);

}  // namespace dialogs
