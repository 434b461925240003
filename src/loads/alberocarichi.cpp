/*
 * Turns the set and load nodes of AlberoCarichi into a two-level Qt tree, and reads back from a
 * tree node the base-load key stored in it.
 */
#include "loads/alberocarichi.h"

#include "loads/assegnazione.h"

#include <QTreeWidget>

namespace carichi {
namespace {

constexpr int RuoloChiave = Qt::UserRole;

}  // namespace

QTreeWidget* AlberoCarichiQt(QWidget* genitore)
{
    auto* albero = new QTreeWidget(genitore);
    albero->setHeaderHidden(true);
    albero->setAccessibleName(QStringLiteral("Carichi base"));
    albero->setMinimumSize(337, 225);
    for (const auto& set : AlberoCarichi()) {
        auto* nodoSet = new QTreeWidgetItem(albero, {QString::fromStdString(set.descr)});
        for (const auto& carico : set.carichi)
            (new QTreeWidgetItem(nodoSet, {QString::fromStdString(carico.descr)}))->setData(0, RuoloChiave, carico.chiave);
        nodoSet->setExpanded(true);
    }
    return albero;
}

std::optional<int32_t> ChiaveNodo(const QTreeWidgetItem* nodo)
{
    // Set nodes are built without data under RuoloChiave, so an invalid value there tells them
    // from base loads; a key of 0 still counts as a key.
    if (!nodo || !nodo->data(0, RuoloChiave).isValid())
        return std::nullopt;
    return nodo->data(0, RuoloChiave).toInt();
}

}  // namespace carichi
