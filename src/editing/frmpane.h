// Pane 1 "Informazioni Elementi": a free text box that nothing fills or reads; what the user types
// stays until the program ends. Tab leaves it, as it leaves any other box.
#pragma once

class QPlainTextEdit;
class QWidget;

namespace editing {

QPlainTextEdit* NuovoFrmPane(QWidget* genitore);

}  // namespace editing
