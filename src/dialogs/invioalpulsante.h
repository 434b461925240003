// Return, and the keypad's Enter, in every window of the program:
// - on the push button that has the focus, that button is pressed, whether or not it is the
//   window's default, and never another one instead;
// - in a box, a list, a check box, an option or a tool button it presses a button only where the
//   window has made one its default on purpose (QPushButton::setDefault); Qt's way of making the
//   first push button of a dialog its default, and each button the default while it has the
//   focus, is switched off for every push button but those of Qt's own dialogs' button boxes
//   (message boxes, file dialogs), which keep theirs;
// - one press is one press: a key held down presses nothing more, however its repeats come
//   (PressioniTasti), so that it can neither press a button twice nor walk the boxes onto one;
//   only a box that types lines takes the repeats, one line each;
// - so is Space on a button, push button or not: held down, it clicks the button once.
#pragma once

class QApplication;

namespace dialogs {

void InvioPremeIlPulsante(QApplication& applicazione);

}  // namespace dialogs
