#include "platform/qt/qtstatusbar.h"

#include "platform/qt/qttext.h"

#include <QFrame>
#include <QLabel>
#include <QStatusBar>

namespace platform::qt {

QtStatusBar::QtStatusBar(QStatusBar& bar, const std::vector<StatusPanel>& panels)
{
    for (const StatusPanel& panel : panels) {
        auto* label = new QLabel(ToQString(panel.text), &bar);
        label->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        label->setMinimumWidth(panel.width);
        bar.addPermanentWidget(label);
        labels_.push_back(label);
    }
}

QLabel* QtStatusBar::Panel(int panel) const
{
    if (panel < 1 || panel > static_cast<int>(labels_.size()))
        return nullptr;
    return labels_[static_cast<std::size_t>(panel - 1)];
}

void QtStatusBar::SetText(int panel, const std::string& text)
{
    if (QLabel* label = Panel(panel))
        label->setText(ToQString(text));
}

std::string QtStatusBar::Text(int panel) const
{
    QLabel* label = Panel(panel);
    return label ? ToStdString(label->text()) : std::string();
}

}  // namespace platform::qt
