// The progress service on widgets a window owns: a bar, a caption label and a step label.
#pragma once

#include "platform/feedback.h"

#include <cstdint>
#include <string>

class QLabel;
class QProgressBar;

namespace platform::qt {

class QtProgress : public Progress {
public:
    // The widgets stay the window's; a null label is skipped.
    QtProgress(QProgressBar& bar, QLabel* caption, QLabel* stepLabel);

    void Start(int32_t maximum) override;
    void SetValue(int32_t value) override;
    void SetCaption(const std::string& caption) override;
    void SetStepLabel(const std::string& label) override;

private:
    // Runs inside one handler: the widgets are repainted at once, not when the handler returns.
    static void Show(QLabel* label, const std::string& text);

    QProgressBar& bar_;
    QLabel* caption_;
    QLabel* stepLabel_;
};

}  // namespace platform::qt
