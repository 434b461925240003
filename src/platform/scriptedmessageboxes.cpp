/*
 * Stands in for the user at a message box: the box is recorded, then the next queued button is
 * checked against those offered and returned.
 */
#include "platform/scriptedmessageboxes.h"

#include "platform/platformerror.h"

#include <algorithm>
#include <sstream>

namespace platform {

Button ScriptedMessageBoxes::Show(const MessageBox& box)
{
    shown_.push_back(box);
    const std::vector<Button> offered = ButtonsOf(box.buttons);
    const std::optional<Button> answer = answers_.Take();
    if (!answer)
        return DefaultButton(box);
    // The answer has already left the queue here, so a refused one is not offered to the next box.
    if (std::find(offered.begin(), offered.end(), *answer) == offered.end()) {
        std::ostringstream message;
        message << "Risposta " << *answer << " non prevista dal messaggio " << box;
        throw PlatformError(message.str());
    }
    return *answer;
}

}  // namespace platform
