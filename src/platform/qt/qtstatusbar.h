// The status bar service on a QStatusBar: one label a panel, panels numbered from 1, side by side
// in the bar's permanent area at the widths platform::LarghezzePannelli gives them.
#pragma once

#include "platform/feedback.h"

#include <string>
#include <vector>

class QStatusBar;

namespace platform::qt {

class FilaPannelli;

struct StatusPanel {
    std::string text;  // shown until the first write
    int width = 0;     // pixels
};

class QtStatusBar : public StatusBar {
public:
    // Adds the panels to `bar`, left to right.
    QtStatusBar(QStatusBar& bar, const std::vector<StatusPanel>& panels);

    // A panel number outside 1 to the number of panels is ignored.
    void SetText(int panel, const std::string& text) override;
    // The whole text, also while the panel shows it shortened.
    std::string Text(int panel) const;

private:
    FilaPannelli* fila_;  // owned by the status bar
};

}  // namespace platform::qt
