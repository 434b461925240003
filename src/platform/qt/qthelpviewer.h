// The help on Qt: the manual of Files/Manuale in one browser window, opened at the section of a
// context number.
#pragma once

#include "platform/help.h"

#include <QPointer>

class QTextBrowser;

namespace platform::qt {

class QtHelpViewer : public HelpViewer {
public:
    void ShowContext(int32_t context) override;

private:
    QPointer<QTextBrowser> finestra_;
};

}  // namespace platform::qt
