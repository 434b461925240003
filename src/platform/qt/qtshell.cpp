#include "platform/qt/qtshell.h"

#include "platform/qt/connetti.h"
#include "platform/qt/qttext.h"

#include <QProcess>
#include <QStandardPaths>
#include <QThread>

namespace platform::qt {

namespace {

// The opener's exit status when the program it found for the file ended in failure.
constexpr int ProgrammaFallito = 4;

// What the opener takes: a local file by its path, a link as it is written.
QString Argomento(const std::string& fileOrLink)
{
    const QUrl url = UrlOf(fileOrLink);
    return url.isLocalFile() ? url.toLocalFile() : ToQString(fileOrLink);
}

}  // namespace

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

QtShell::~QtShell()
{
    // A program already open stays open; only its opener is no longer waited for.
    for (QProcess* apritore : apritori_.findChildren<QProcess*>()) {
        apritore->disconnect();
        apritore->kill();
        apritore->waitForFinished();
    }
}

void QtShell::OpenDocument(const std::string& fileOrLink, std::function<void()> nonAperto)
{
    const QString programma = QStandardPaths::findExecutable(QStringLiteral("xdg-open"));
    if (programma.isEmpty()) {
        nonAperto();
        return;
    }
    Apri(programma, Argomento(fileOrLink), std::move(nonAperto), true);
}

void QtShell::Apri(const QString& programma, const QString& argomento, std::function<void()> nonAperto,
                   bool ancora)
{
    auto* apritore = new QProcess(&apritori_);
    // The programs it starts read and write nothing of ours, so none keeps open a pipe that the
    // program's own caller waits on.
    apritore->setStandardInputFile(QProcess::nullDevice());
    apritore->setStandardOutputFile(QProcess::nullDevice());
    apritore->setStandardErrorFile(QProcess::nullDevice());
    // It answers once the desktop has the file, or, where the desktop has no opener of its own,
    // once the program it started ends: an exit status other than 0 is a file not opened (no
    // program for its type, no such file, or a program that failed), and so is an opener killed
    // by a signal. A program that failed may have been one the desktop shares, busy starting or
    // handing files to its first window (an office suite given several files at once): it is
    // asked once more before the box. The box comes from here alone, not also from the error a
    // killed opener reports.
    Connetti(apritore, &QProcess::finished, apritore,
             [this, apritore, programma, argomento, nonAperto, ancora](int esito, QProcess::ExitStatus modo) {
                 apritore->deleteLater();
                 const bool terminato = modo == QProcess::NormalExit;
                 if (terminato && esito == 0)
                     return;
                 if (terminato && esito == ProgrammaFallito && ancora)
                     Apri(programma, argomento, nonAperto, false);
                 else
                     nonAperto();
             });
    Connetti(apritore, &QProcess::errorOccurred, apritore,
             [apritore, nonAperto](QProcess::ProcessError errore) {
                 if (errore != QProcess::FailedToStart)
                     return;
                 apritore->deleteLater();
                 nonAperto();
             });
    apritore->start(programma, {argomento});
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
