// Test doubles of the mouse pointer, the status bar and the progress display: each keeps what
// the program showed so that a test can read it back.
#pragma once

#include "platform/feedback.h"

#include <cstdint>
#include <iosfwd>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace platform {

class ScriptedMousePointer : public MousePointer {
public:
    void Set(Pointer pointer) override;

    // Default until the first Set.
    Pointer Current() const { return current_; }
    // Every pointer set, in order.
    const std::vector<Pointer>& History() const { return history_; }

private:
    Pointer current_ = Pointer::Default;
    std::vector<Pointer> history_;
};

class ScriptedStatusBar : public StatusBar {
public:
    // A panel below 1 throws PlatformError.
    void SetText(int panel, const std::string& text) override;

    // The last text written to the panel, nullopt when none was.
    std::optional<std::string> Text(int panel) const;

private:
    std::map<int, std::string> texts_;
};

struct ProgressEvent {
    enum class Kind { Start, Value, Caption, StepLabel };
    Kind kind;
    int32_t number = 0;  // the maximum of Start, the value of Value
    std::string text;    // the caption or the step label

    bool operator==(const ProgressEvent&) const = default;
};
std::ostream& operator<<(std::ostream& out, const ProgressEvent& event);

// Checks what a progress bar would refuse: a value before Start, or outside 0 to the maximum,
// throws PlatformError.
class ScriptedProgress : public Progress {
public:
    void Start(int32_t maximum) override;
    void SetValue(int32_t value) override;
    void SetCaption(const std::string& caption) override;
    void SetStepLabel(const std::string& label) override;

    // Every call, in order.
    const std::vector<ProgressEvent>& Events() const { return events_; }
    bool Started() const { return started_; }
    int32_t Maximum() const { return maximum_; }
    int32_t Value() const { return value_; }
    const std::string& Caption() const { return caption_; }
    const std::string& StepLabel() const { return stepLabel_; }

private:
    std::vector<ProgressEvent> events_;
    bool started_ = false;
    int32_t maximum_ = 0;
    int32_t value_ = 0;
    std::string caption_;
    std::string stepLabel_;
};

}  // namespace platform
