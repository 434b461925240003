/*
 * Converts a colour number for Qt's dialog and the choice back again.
 */
#include "platform/qt/qtcolourdialog.h"

#include <QApplication>
#include <QColorDialog>

namespace platform::qt {

QColor ColourFromNumber(int32_t number)
{
    // Bits 24 to 31 are dropped: 0x00FF8000 gives red 0, green 128, blue 255.
    return QColor(number & 0xFF, (number >> 8) & 0xFF, (number >> 16) & 0xFF);
}

int32_t NumberFromColour(const QColor& colour)
{
    return colour.red() | (colour.green() << 8) | (colour.blue() << 16);
}

std::optional<int32_t> QtColourDialog::Choose(int32_t initial)
{
    const QColor chosen = QColorDialog::getColor(ColourFromNumber(initial), QApplication::activeWindow());
    // A cancelled dialog returns an invalid colour.
    if (!chosen.isValid())
        return std::nullopt;
    return NumberFromColour(chosen);
}

}  // namespace platform::qt
