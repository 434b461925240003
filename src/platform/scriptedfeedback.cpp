/*
 * Each setter stores the newest state and, for the pointer and the progress display, also appends
 * to a history. Calls with a bad number throw before anything is stored, so a refused call leaves
 * no trace. ScriptedProgress needs Start before SetValue, while captions and step labels are
 * accepted at any time.
 */
#include "platform/scriptedfeedback.h"

#include "platform/platformerror.h"

#include <ostream>

namespace platform {

void ScriptedMousePointer::Set(Pointer pointer)
{
    current_ = pointer;
    history_.push_back(pointer);
}

void ScriptedStatusBar::SetText(int panel, const std::string& text)
{
    // Only the lower bound is checked: the double holds no number of panels, and the map takes any
    // panel from 1 up.
    if (panel < 1)
        throw PlatformError("Pannello della barra di stato inesistente: " + std::to_string(panel));
    texts_[panel] = text;
}

std::optional<std::string> ScriptedStatusBar::Text(int panel) const
{
    const auto found = texts_.find(panel);
    if (found == texts_.end())
        return std::nullopt;
    return found->second;
}

std::ostream& operator<<(std::ostream& out, const ProgressEvent& event)
{
    switch (event.kind) {
    case ProgressEvent::Kind::Start: return out << "Start(" << event.number << ")";
    case ProgressEvent::Kind::Value: return out << "Value(" << event.number << ")";
    case ProgressEvent::Kind::Caption: return out << "Caption(\"" << event.text << "\")";
    case ProgressEvent::Kind::StepLabel: return out << "StepLabel(\"" << event.text << "\")";
    }
    // Reached only by a kind outside the four enumerators, which is printed as its number.
    return out << "ProgressEvent(" << static_cast<int>(event.kind) << ")";
}

void ScriptedProgress::Start(int32_t maximum)
{
    // A maximum of 0 is accepted; the only value it then allows is 0.
    if (maximum < 0)
        throw PlatformError("Massimo della barra di avanzamento negativo: " + std::to_string(maximum));
    events_.push_back({ProgressEvent::Kind::Start, maximum, {}});
    started_ = true;
    maximum_ = maximum;
    // A further Start begins again from 0 but keeps the caption and the step label.
    value_ = 0;
}

void ScriptedProgress::SetValue(int32_t value)
{
    // After Start(10) the values 0 and 10 pass, -1 and 11 throw. A value lower than the previous
    // one is accepted.
    if (!started_ || value < 0 || value > maximum_)
        throw PlatformError("Valore della barra di avanzamento fuori dell'intervallo: " +
                            std::to_string(value));
    events_.push_back({ProgressEvent::Kind::Value, value, {}});
    value_ = value;
}

void ScriptedProgress::SetCaption(const std::string& caption)
{
    events_.push_back({ProgressEvent::Kind::Caption, 0, caption});
    caption_ = caption;
}

void ScriptedProgress::SetStepLabel(const std::string& label)
{
    events_.push_back({ProgressEvent::Kind::StepLabel, 0, label});
    stepLabel_ = label;
}

}  // namespace platform
