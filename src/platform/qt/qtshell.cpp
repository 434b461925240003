#include "platform/qt/qtshell.h"

#include "platform/qt/qttext.h"

#include <QProcess>
#include <QDesktopServices>
#include <QThread>

namespace platform::qt {

QUrl UrlOf(const std::string& fileOrLink)
{
    const QString text = ToQString(fileOrLink);
    const QUrl url(text);
    // A one-letter scheme would be a drive letter, which a Linux path never has; a path
    // starting with "/" has no scheme at all.
    if (url.isValid() && url.scheme().size() > 1)
        return url;
    return QUrl::fromLocalFile(text);
}

bool QtShell::OpenDocument(const std::string& fileOrLink)
{
    return QDesktopServices::openUrl(UrlOf(fileOrLink));
}

bool QtShell::StartProgram(const std::string& program)
{
    return QProcess::startDetached(QString::fromStdString(program), {});
}

void QtShell::Pause(int32_t milliseconds)
{
    if (milliseconds > 0)
        QThread::msleep(static_cast<unsigned long>(milliseconds));
}

}  // namespace platform::qt
