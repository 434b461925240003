// A tree or a list answers the keyboard as it answers a click: the node the user's keys make
// current (the arrows, a letter, Space on it) is chosen as a click on it chooses it. A node the
// window makes current itself, or the one the tree makes current as it takes the focus, is not.
#pragma once

#include <functional>

class QTreeWidget;
class QTreeWidgetItem;

namespace dialogs {

// `scegli` runs with the node clicked, or with the node the keys made current, selected.
void SceltaComeClic(QTreeWidget* albero, std::function<void(QTreeWidgetItem*)> scegli);

}  // namespace dialogs
