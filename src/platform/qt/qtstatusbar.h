// The status bar service on a QStatusBar: one label a panel, panels numbered from 1.
#pragma once

#include "platform/feedback.h"

#include <string>
#include <vector>

class QLabel;
class QStatusBar;

namespace platform::qt {

struct StatusPanel {
    std::string text;  // shown until the first write
    int width = 0;     // pixels
};

class QtStatusBar : public StatusBar {
public:
    // Adds one permanent label to `bar` for each panel, left to right.
    QtStatusBar(QStatusBar& bar, const std::vector<StatusPanel>& panels);

    // A panel number outside 1 to the number of panels is ignored.
    void SetText(int panel, const std::string& text) override;
    std::string Text(int panel) const;

private:
    QLabel* Panel(int panel) const;

    std::vector<QLabel*> labels_;  // owned by the status bar
};

}  // namespace platform::qt
