// Every box of the program that takes the keyboard selects its whole text, so that what the user
// types replaces it: whenever it gets the focus, however it gets it (Tab, a click, its window
// opening or coming back to the front on it, a refused value sending the user back to it), the
// box of an editable list too.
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
