// Message boxes shown with QMessageBox, each as wide as its caption needs on a title bar; the
// button texts come from Qt's Italian translation.
#pragma once

#include "platform/messageboxes.h"

#include <memory>

class QMessageBox;

namespace platform::qt {

// The box for `box`, built but not shown: its first button is the default one.
std::unique_ptr<QMessageBox> CreateMessageBox(const MessageBox& box);

class QtMessageBoxes : public MessageBoxes {
public:
    Button Show(const MessageBox& box) override;
};

}  // namespace platform::qt
