// The box of an editable list shows the start of a text longer than itself while the user is not
// in it: InizioVisibile makes it do so whenever the focus leaves it, MostraInizio once the program
// has given it a text.
#pragma once

class QComboBox;

namespace dialogs {

void InizioVisibile(QComboBox& elenco);
void MostraInizio(QComboBox& elenco);

}  // namespace dialogs
