// Test double of the message boxes: records every box and answers from a queue.
#pragma once

#include "platform/messageboxes.h"
#include "platform/scriptedanswers.h"

#include <cstddef>
#include <vector>

namespace platform {

class ScriptedMessageBoxes : public MessageBoxes {
public:
    // Queues the button pressed on a coming box, in order of the boxes. A box with no queued
    // answer gets its default button. A queued button the box does not offer throws
    // PlatformError; the box is recorded all the same.
    void Answer(Button button) { answers_.Push(button); }

    Button Show(const MessageBox& box) override;

    const std::vector<MessageBox>& Shown() const { return shown_; }
    std::size_t PendingAnswers() const { return answers_.Pending(); }

private:
    ScriptedAnswers<Button> answers_;
    std::vector<MessageBox> shown_;
};

}  // namespace platform
