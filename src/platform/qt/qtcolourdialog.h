// The colour dialog on QColorDialog.
#pragma once

#include "platform/dialogs.h"

#include <QColor>

namespace platform::qt {

// Colour numbers hold red in bits 0-7, green in 8-15 and blue in 16-23.
QColor ColourFromNumber(int32_t number);
int32_t NumberFromColour(const QColor& colour);

class QtColourDialog : public ColourDialog {
public:
    std::optional<int32_t> Choose(int32_t initial) override;
};

}  // namespace platform::qt
