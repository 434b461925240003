// The box of an editable list shows the start of a text longer than itself while the user is not
// in it: a text the program gives it, and the text the focus leaves in it.
#pragma once

class QComboBox;

namespace dialogs {

void InizioVisibile(QComboBox& elenco);

}  // namespace dialogs
