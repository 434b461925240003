// The load tree the assignment and the display of loaded panels share: the load sets, each
// with its base loads; a base-load node carries the base load's key.
#pragma once

#include <cstdint>
#include <optional>

class QTreeWidget;
class QTreeWidgetItem;
class QWidget;

namespace carichi {

QTreeWidget* AlberoCarichiQt(QWidget* genitore);
// The key of the base load of a node; none for a set node or no node.
std::optional<int32_t> ChiaveNodo(const QTreeWidgetItem* nodo);

}  // namespace carichi
