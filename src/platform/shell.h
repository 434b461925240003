// What the program asks of the desktop: opening a document or a link, and a pause.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace platform {

class Shell {
public:
    virtual ~Shell() = default;
    // Hands a file, or a link ("http://...", "mailto:..."), to the program the desktop associates
    // with it. `nonAperto` runs once when the desktop cannot open it: before the call returns when
    // there is no opener to ask, or later, from the event loop, when the opener gives up.
    virtual void OpenDocument(const std::string& fileOrLink, std::function<void()> nonAperto) = 0;
    // Starts a program of the PATH on its own; false when it is not installed or does not start.
    virtual bool StartProgram(const std::string& program) = 0;
    // Blocks the thread; no window events are handled meanwhile.
    virtual void Pause(int32_t milliseconds) = 0;
};

}  // namespace platform
