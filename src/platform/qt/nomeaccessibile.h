// The name a screen reader reads for a control that shows no caption of its own beside it.
#pragma once

class QString;
class QWidget;

namespace platform::qt {

// `nome` names `campo` to a screen reader: its accessible name and, for a list, whose name on
// this platform is the entry it shows, a hidden label of its parent that names it. Call it once
// `campo` is in its place: the label stays with the parent `campo` has then, and goes with
// `campo`.
void NomeAccessibile(QWidget* campo, const QString& nome);

}  // namespace platform::qt
