/*
 * Composes message boxes, passes them to the installed service and writes their values as text.
 * AskYesNo goes through ShowMessage, so both need the service installed first. The order ButtonsOf
 * gives a set also decides the button DefaultButton falls back on.
 */
#include "platform/messageboxes.h"

#include "platform/services.h"

#include <ostream>

namespace platform {

std::vector<Button> ButtonsOf(ButtonSet buttons)
{
    switch (buttons) {
    case ButtonSet::Ok: return {Button::Ok};
    case ButtonSet::OkCancel: return {Button::Ok, Button::Cancel};
    case ButtonSet::YesNo: return {Button::Yes, Button::No};
    case ButtonSet::YesNoCancel: return {Button::Yes, Button::No, Button::Cancel};
    }
    return {};
}

Button DefaultButton(const MessageBox& box)
{
    // The fallback is worked out even when the box names its own button, so the set must be one
    // ButtonsOf knows. YesNoCancel falls back on Yes.
    return box.defaultButton.value_or(ButtonsOf(box.buttons).front());
}

Button ShowMessage(const std::string& text, ButtonSet buttons, Icon icon, const std::string& title)
{
    // The initialiser stops before defaultButton, which stays empty: the first button of the set
    // is the default.
    return MessageBoxService().Show(MessageBox{text, buttons, icon, title});
}

std::string TestoConElenco(const std::string& intro, const std::vector<std::string>& voci)
{
    // The break goes before each name, so none trails: "Travi" with A and B gives
    // "Travi\r\nA\r\nB", and an empty list leaves the intro alone.
    std::string testo = intro;
    for (const std::string& voce : voci)
        testo += "\r\n" + voce;
    return testo;
}

bool AskYesNo(const std::string& question)
{
    return ShowMessage(question, ButtonSet::YesNo, Icon::Question) == Button::Yes;
}

std::ostream& operator<<(std::ostream& out, ButtonSet buttons)
{
    switch (buttons) {
    case ButtonSet::Ok: return out << "Ok";
    case ButtonSet::OkCancel: return out << "OkCancel";
    case ButtonSet::YesNo: return out << "YesNo";
    case ButtonSet::YesNoCancel: return out << "YesNoCancel";
    }
    // Reached by a value without a name, written as its number, such as ButtonSet(9).
    return out << "ButtonSet(" << static_cast<int>(buttons) << ")";
}

std::ostream& operator<<(std::ostream& out, Button button)
{
    switch (button) {
    case Button::Ok: return out << "Ok";
    case Button::Cancel: return out << "Cancel";
    case Button::Yes: return out << "Yes";
    case Button::No: return out << "No";
    }
    return out << "Button(" << static_cast<int>(button) << ")";
}

std::ostream& operator<<(std::ostream& out, Icon icon)
{
    switch (icon) {
    case Icon::None: return out << "None";
    case Icon::Exclamation: return out << "Exclamation";
    case Icon::Critical: return out << "Critical";
    case Icon::Question: return out << "Question";
    case Icon::Information: return out << "Information";
    }
    return out << "Icon(" << static_cast<int>(icon) << ")";
}

std::ostream& operator<<(std::ostream& out, const MessageBox& box)
{
    out << "{\"" << box.text << "\", " << box.buttons << ", " << box.icon << ", \"" << box.title << "\"";
    // Written only when the box sets its own button, so a box relying on its set reads differently
    // from one naming the same button.
    if (box.defaultButton)
        out << ", default " << *box.defaultButton;
    return out << "}";
}

}  // namespace platform
