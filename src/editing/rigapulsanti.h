// The bottom row of the panel dialogs: "?" at the panel help context, then their buttons, which
// Tab reaches in that order.
#pragma once

#include <initializer_list>

class QGridLayout;
class QPushButton;
class QWidget;

namespace editing {

void RigaPulsanti(QGridLayout* griglia, QWidget* genitore, int contesto, std::initializer_list<QPushButton*> pulsanti);

}  // namespace editing
