/*
 * Shows the manual in a single browser window, built at the first request and reused until it is
 * closed. ShowContext finds the window that asked, creates the browser or moves it under that
 * window, then places it, scrolls to the context's anchor and brings it to the front. Closing
 * deletes the browser and clears the QPointer, so the next request builds a new one.
 */
#include "platform/qt/qthelpviewer.h"

#include "platform/dentroschermo.h"
#include "platform/manuale.h"
#include "platform/qt/cornicefinestra.h"
#include "platform/messageboxes.h"
#include "platform/qt/figuretesto.h"
#include "platform/qt/tastoesc.h"

#include <QApplication>
#include <QScreen>
#include <QStyle>
#include <QTextBrowser>
#include <QUrl>
#include <QWindow>

namespace platform::qt {

namespace {

// The content area without the window frame; Colloca adds the frame.
constexpr QSize Dimensioni(720, 640);

// The window whose "?" asked: the modal one in front, else the active one.
QWidget* Richiedente(const QWidget* manuale)
{
    QWidget* richiedente = QApplication::activeModalWidget();
    if (!richiedente)
        richiedente = QApplication::activeWindow();
    // When the manual itself is in front, its present parent counts as the asker, so it is never
    // made its own parent.
    if (richiedente && manuale && (richiedente == manuale || manuale->isAncestorOf(richiedente)))
        richiedente = manuale->parentWidget();
    return richiedente;
}

Rettangolo DaQt(const QRect& r) { return {r.x(), r.y(), r.width(), r.height()}; }

}  // namespace

void QtHelpViewer::ShowContext(int32_t context)
{
    const auto manuale = ManualeHtml();
    if (!std::filesystem::exists(manuale)) {
        ShowMessage("Impossibile trovare il manuale " + manuale.string(), ButtonSet::Ok, Icon::Critical, "ERRORE");
        return;
    }
    QWidget* richiedente = Richiedente(finestra_);
    if (!finestra_) {
        finestra_ = new QTextBrowser(richiedente);
        finestra_->setWindowFlag(Qt::Window);
        finestra_->setAttribute(Qt::WA_DeleteOnClose);
        finestra_->setWindowTitle(QStringLiteral("Guida di Lapidara"));
        // The lambda takes the raw pointer, since a QPointer member could later refer to another
        // window.
        EscEsce(*finestra_, [finestra = finestra_.data()] { finestra->close(); });
        finestra_->setSource(QUrl::fromLocalFile(QString::fromStdString(manuale.string())));
        // The pictures as wide as the text beside the vertical scroll bar, at most.
        AdattaFigure(*finestra_->document(), Dimensioni.width() - 2 * finestra_->frameWidth() -
                                                 finestra_->style()->pixelMetric(QStyle::PM_ScrollBarExtent) -
                                                 2 * finestra_->document()->documentMargin());
    } else if (finestra_->parentWidget() != richiedente) {
        // setParent hides the window even when it was visible; the show below brings it back.
        finestra_->setParent(richiedente, Qt::Window);
    }
    Colloca(richiedente);
    finestra_->scrollToAnchor(QString::fromStdString(AncoraContesto(context)));
    finestra_->show();
    finestra_->raise();
    finestra_->activateWindow();
}

// Over the window that asked, wholly within the free area of its screen.
void QtHelpViewer::Colloca(const QWidget* richiedente)
{
    const QScreen* schermo = richiedente ? richiedente->screen() : QGuiApplication::primaryScreen();
    if (!schermo)
        return;
    const QMargins cornice = CorniceDi(*finestra_);
    // With a frame of 30 pixels on top and 1 on the other sides, 720 x 640 becomes 722 x 671. That
    // outer size is fitted to the screen, then the frame is taken off again because setGeometry
    // excludes it.
    const QSize esterna = Dimensioni.grownBy(cornice);
    const Rettangolo sotto = richiedente ? DaQt(richiedente->frameGeometry()) : DaQt(schermo->availableGeometry());
    const Rettangolo r = SopraDentroArea(sotto, esterna.width(), esterna.height(), DaQt(schermo->availableGeometry()));
    finestra_->setGeometry(QRect(r.x, r.y, r.larghezza, r.altezza).marginsRemoved(cornice));
}

}  // namespace platform::qt
