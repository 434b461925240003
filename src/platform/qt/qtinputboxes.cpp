/*
 * Asks for one line of text in a modal box over the active window and returns it converted.
 */
#include "platform/qt/qtinputboxes.h"

#include "platform/qt/qttext.h"

#include <QApplication>
#include <QInputDialog>

namespace platform::qt {

std::optional<std::string> QtInputBoxes::Ask(const std::string& prompt, const std::string& title,
                                             const std::string& initialText)
{
    bool ok = false;
    const QString text = QInputDialog::getText(QApplication::activeWindow(), ToQString(title),
                                               ToQString(prompt), QLineEdit::Normal,
                                               ToQString(initialText), &ok);
    // The flag tells Cancel from an empty text that was accepted, as getText returns an empty
    // string for both.
    if (!ok)
        return std::nullopt;
    return ToStdString(text);
}

}  // namespace platform::qt
