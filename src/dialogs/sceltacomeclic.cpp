#include "dialogs/sceltacomeclic.h"

#include "platform/qt/connetti.h"

#include <QEvent>
#include <QTreeWidget>

namespace dialogs {

using platform::qt::Connetti;

namespace {

class TastiComeClic : public QObject {
public:
    TastiComeClic(QTreeWidget* albero, std::function<void(QTreeWidgetItem*)> scegli)
        : QObject(albero), albero_(albero), scegli_(std::move(scegli))
    {
    }

protected:
    // The tree's own handling of the key runs here, so that the node it leaves current is known
    // once it is done.
    bool eventFilter(QObject* oggetto, QEvent* evento) override
    {
        if (oggetto != albero_ || evento->type() != QEvent::KeyPress)
            return false;
        const QTreeWidgetItem* prima = albero_->currentItem();
        const bool sceltoPrima = prima && prima->isSelected();
        const bool gestito = static_cast<QObject*>(albero_)->event(evento);
        QTreeWidgetItem* dopo = albero_->currentItem();
        if (dopo && (dopo != prima || (!sceltoPrima && dopo->isSelected()))) {
            if (!dopo->isSelected())
                albero_->setCurrentItem(dopo);  // selects it, as a click does
            platform::EseguiAlConfine([&] { scegli_(dopo); });
        }
        return gestito;
    }

private:
    QTreeWidget* albero_;
    std::function<void(QTreeWidgetItem*)> scegli_;
};

}  // namespace

void SceltaComeClic(QTreeWidget* albero, std::function<void(QTreeWidgetItem*)> scegli)
{
    Connetti(albero, &QTreeWidget::itemClicked, albero, scegli);
    albero->installEventFilter(new TastiComeClic(albero, std::move(scegli)));
}

}  // namespace dialogs
