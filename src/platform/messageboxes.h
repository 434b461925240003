// Message boxes: a text, a set of buttons, an icon and a title; the answer is the button pressed.
#pragma once

#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

namespace platform {

// The title of every box that has none of its own.
inline constexpr const char* ApplicationTitle = "Lapidara";

enum class ButtonSet { Ok, OkCancel, YesNo, YesNoCancel };
enum class Button { Ok, Cancel, Yes, No };
enum class Icon { None, Exclamation, Critical, Question, Information };

struct MessageBox {
    std::string text;  // lines joined by "\r\n", in a few boxes by a lone "\r"
    ButtonSet buttons = ButtonSet::Ok;
    Icon icon = Icon::None;
    std::string title = ApplicationTitle;
    std::optional<Button> defaultButton = std::nullopt;  // the first button of the set when empty

    bool operator==(const MessageBox&) const = default;
};

// The buttons of a set in the order shown.
std::vector<Button> ButtonsOf(ButtonSet buttons);
// The button Enter presses: the box's own, else the first of its set.
Button DefaultButton(const MessageBox& box);

class MessageBoxes {
public:
    virtual ~MessageBoxes() = default;
    // Modal: returns when the user has pressed one of the box's buttons.
    virtual Button Show(const MessageBox& box) = 0;
};

// Shows a box through the installed message-box service.
Button ShowMessage(const std::string& text, ButtonSet buttons = ButtonSet::Ok, Icon icon = Icon::None,
                   const std::string& title = ApplicationTitle);

// A box's text that lists names: `intro`, then each of `voci` on a line of its own.
std::string TestoConElenco(const std::string& intro, const std::vector<std::string>& voci);

// Asks a question in a Yes/No box with the question icon: true when the user pressed Yes.
bool AskYesNo(const std::string& question);

// Readable names in test failures and logs.
std::ostream& operator<<(std::ostream& out, ButtonSet buttons);
std::ostream& operator<<(std::ostream& out, Button button);
std::ostream& operator<<(std::ostream& out, Icon icon);
std::ostream& operator<<(std::ostream& out, const MessageBox& box);

}  // namespace platform
