// The desktop services: documents and links handed to the desktop's opener xdg-open, programs
// started on their own, and a pause.
#pragma once

#include "platform/shell.h"

#include <QObject>
#include <QUrl>

namespace platform::qt {

// A link with a scheme ("http:", "mailto:") as it is; anything else as a local file.
QUrl UrlOf(const std::string& fileOrLink);

class QtShell : public Shell {
public:
    QtShell() = default;
    ~QtShell() override;
    QtShell(const QtShell&) = delete;
    QtShell& operator=(const QtShell&) = delete;

    void OpenDocument(const std::string& fileOrLink, std::function<void()> nonAperto) override;
    bool StartProgram(const std::string& program) override;
    void Pause(int32_t milliseconds) override;

private:
    // Runs the opener on `argomento`; `ancora`: a program that fails is asked once more.
    void Apri(const QString& programma, const QString& argomento, std::function<void()> nonAperto, bool ancora);

    QObject apritori_;  // the openers still running, one QProcess each
};

}  // namespace platform::qt
