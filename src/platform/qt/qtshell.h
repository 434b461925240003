// The desktop services: documents and links opened with QDesktopServices, and a pause.
#pragma once

#include "platform/shell.h"

#include <QUrl>

namespace platform::qt {

// A link with a scheme ("http:", "mailto:") as it is; anything else as a local file.
QUrl UrlOf(const std::string& fileOrLink);

class QtShell : public Shell {
public:
    bool OpenDocument(const std::string& fileOrLink) override;
    bool StartProgram(const std::string& program) override;
    void Pause(int32_t milliseconds) override;
};

}  // namespace platform::qt
