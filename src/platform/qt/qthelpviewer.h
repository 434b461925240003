// The help on Qt: the manual of Files/Manuale in one browser window, its pictures no wider than
// the window, opened at the section of a context number over the window that asked for it (a
// modal dialog leaves it usable); Escape closes it.
#pragma once

#include "platform/help.h"

#include <QPointer>

class QTextBrowser;
class QWidget;

namespace platform::qt {

class QtHelpViewer : public HelpViewer {
public:
    void ShowContext(int32_t context) override;

private:
    void Colloca(const QWidget* richiedente);

    QPointer<QTextBrowser> finestra_;
};

}  // namespace platform::qt
