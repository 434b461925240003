// Every box of the program that takes the keyboard selects its whole text when the keyboard is
// sent to it, so that what the user types replaces it: by Tab, Shift+Tab, a shortcut, a click, its
// window opening on it, the program (a refused value sending the user back to it); the box of an
// editable list too. A box the keyboard only comes back to, from a pop-up (a completion list, a
// context menu, a drop-down) or with its window (a message box closed, another program left),
// keeps its text and its cursor (dialogs/arrivofuoco.h).
#pragma once

class QApplication;
class QLineEdit;

namespace dialogs {

// The whole text of `casella` selected once the events of this turn are done, so that the click
// that gave it the focus does not place the cursor over the selection.
void SelezionaTutto(QLineEdit* casella);

// Installs the rule for every box of the program, from its first window on.
void SelezionaAlFuoco(QApplication& applicazione);

}  // namespace dialogs
