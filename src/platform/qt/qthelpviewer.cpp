#include "platform/qt/qthelpviewer.h"

#include "platform/manuale.h"
#include "platform/messageboxes.h"

#include <QTextBrowser>
#include <QUrl>

namespace platform::qt {

void QtHelpViewer::ShowContext(int32_t context)
{
    const auto manuale = ManualeHtml();
    if (!std::filesystem::exists(manuale)) {
        ShowMessage("Impossibile trovare il manuale " + manuale.string(), ButtonSet::Ok, Icon::Critical, "ERRORE");
        return;
    }
    if (!finestra_) {
        finestra_ = new QTextBrowser;
        finestra_->setAttribute(Qt::WA_DeleteOnClose);
        finestra_->setWindowTitle(QStringLiteral("Guida di Lapidara"));
        finestra_->resize(720, 640);
        finestra_->setSource(QUrl::fromLocalFile(QString::fromStdString(manuale.string())));
    }
    finestra_->scrollToAnchor(QString::fromStdString(AncoraContesto(context)));
    finestra_->show();
    finestra_->raise();
    finestra_->activateWindow();
}

}  // namespace platform::qt
