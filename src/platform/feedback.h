// What the program shows while it works: the screen's mouse pointer, the status bar's
// panels and the progress bar with its labels.
#pragma once

#include <cstdint>
#include <string>

namespace platform {

enum class Pointer { Default, Arrow, Hourglass };

class MousePointer {
public:
    virtual ~MousePointer() = default;
    // The pointer of the whole screen; it stays until the next call.
    virtual void Set(Pointer pointer) = 0;
};

class StatusBar {
public:
    virtual ~StatusBar() = default;
    // Panels are numbered from 1; a panel keeps its text until the next write.
    virtual void SetText(int panel, const std::string& text) = 0;
};

// The progress display of a long run: a bar from 0 to a maximum, a caption naming the run
// and a step label naming the step being run.
class Progress {
public:
    virtual ~Progress() = default;
    // Range 0 to `maximum`, value 0, bar shown.
    virtual void Start(int32_t maximum) = 0;
    virtual void SetValue(int32_t value) = 0;
    virtual void SetCaption(const std::string& caption) = 0;
    virtual void SetStepLabel(const std::string& label) = 0;
};

}  // namespace platform
