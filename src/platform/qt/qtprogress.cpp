/*
 * Drives a window's progress bar and its two optional labels, painting each change before the call
 * returns; Start shows the bar and nothing here hides it again.
 */
#include "platform/qt/qtprogress.h"

#include "platform/qt/qttext.h"

#include <QLabel>
#include <QProgressBar>

namespace platform::qt {

QtProgress::QtProgress(QProgressBar& bar, QLabel* caption, QLabel* stepLabel)
    : bar_(bar), caption_(caption), stepLabel_(stepLabel)
{
}

void QtProgress::Start(int32_t maximum)
{
    // With a maximum of 0, Qt shows a busy indicator instead of a proportion.
    bar_.setRange(0, maximum);
    bar_.setValue(0);
    bar_.show();
    bar_.repaint();
}

void QtProgress::SetValue(int32_t value)
{
    bar_.setValue(value);
    bar_.repaint();
}

void QtProgress::SetCaption(const std::string& caption) { Show(caption_, caption); }

void QtProgress::SetStepLabel(const std::string& label) { Show(stepLabel_, label); }

void QtProgress::Show(QLabel* label, const std::string& text)
{
    if (!label)
        return;
    label->setText(ToQString(text));
    label->repaint();
}

}  // namespace platform::qt
