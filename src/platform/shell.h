// What the program asks of the desktop: opening a document or a link, and a pause.
#pragma once

#include <cstdint>
#include <string>

namespace platform {

class Shell {
public:
    virtual ~Shell() = default;
    // Opens a file with the program the desktop associates with it, or a link ("http://...",
    // "mailto:..."). False when the desktop could not open it.
    virtual bool OpenDocument(const std::string& fileOrLink) = 0;
    // Starts a program of the PATH on its own; false when it is not installed or does not start.
    virtual bool StartProgram(const std::string& program) = 0;
    // Blocks the thread; no window events are handled meanwhile.
    virtual void Pause(int32_t milliseconds) = 0;
};

}  // namespace platform
