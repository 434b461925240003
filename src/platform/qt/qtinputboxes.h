// The input box on QInputDialog.
#pragma once

#include "platform/dialogs.h"

namespace platform::qt {

class QtInputBoxes : public InputBoxes {
public:
    std::optional<std::string> Ask(const std::string& prompt, const std::string& title,
                                   const std::string& initialText) override;
};

}  // namespace platform::qt
