#include "platform/qt/qtmessageboxes.h"

#include "platform/qt/larghezzatitolo.h"
#include "platform/qt/qttext.h"

#include <QApplication>
#include <QGridLayout>
#include <QMessageBox>
#include <QSpacerItem>

namespace platform::qt {

namespace {

QMessageBox::StandardButton ToQt(Button button)
{
    switch (button) {
    case Button::Ok: return QMessageBox::Ok;
    case Button::Cancel: return QMessageBox::Cancel;
    case Button::Yes: return QMessageBox::Yes;
    case Button::No: return QMessageBox::No;
    }
    return QMessageBox::NoButton;
}

QMessageBox::Icon ToQt(Icon icon)
{
    switch (icon) {
    case Icon::None: return QMessageBox::NoIcon;
    case Icon::Exclamation: return QMessageBox::Warning;
    case Icon::Critical: return QMessageBox::Critical;
    case Icon::Question: return QMessageBox::Question;
    case Icon::Information: return QMessageBox::Information;
    }
    return QMessageBox::NoIcon;
}

// The button that closing the box with Esc or its title bar stands for.
Button EscapeAnswer(ButtonSet buttons)
{
    switch (buttons) {
    case ButtonSet::Ok: return Button::Ok;
    case ButtonSet::YesNo: return Button::No;
    case ButtonSet::OkCancel:
    case ButtonSet::YesNoCancel: return Button::Cancel;
    }
    return Button::Cancel;
}

// The program joins a box's lines with CR LF, a few with a lone CR; Qt breaks lines at LF alone.
QString RigheQt(const std::string& testo)
{
    return ToQString(testo)
        .replace(QStringLiteral("\r\n"), QStringLiteral("\n"))
        .replace(QLatin1Char('\r'), QLatin1Char('\n'));
}

// The box at least as wide as a title bar needs to show its caption whole: a strut under its
// rows, since the box sets its own size from its layout.
void LargaPerIlTitolo(QMessageBox& dialog)
{
    auto* griglia = qobject_cast<QGridLayout*>(dialog.layout());
    if (!griglia)
        return;
    const QMargins margini = griglia->contentsMargins();
    const int larghezza = LarghezzaPerIlTitolo(dialog, 0) - margini.left() - margini.right();
    griglia->addItem(new QSpacerItem(larghezza, 0, QSizePolicy::Minimum, QSizePolicy::Fixed), griglia->rowCount(), 0,
                     1, griglia->columnCount());
}

}  // namespace

std::unique_ptr<QMessageBox> CreateMessageBox(const MessageBox& box)
{
    auto dialog = std::make_unique<QMessageBox>(QApplication::activeWindow());
    dialog->setWindowTitle(ToQString(box.title));
    dialog->setText(RigheQt(box.text));
    dialog->setIcon(ToQt(box.icon));
    const std::vector<Button> buttons = ButtonsOf(box.buttons);
    for (Button button : buttons)
        dialog->addButton(ToQt(button));
    dialog->setDefaultButton(ToQt(DefaultButton(box)));
    dialog->setEscapeButton(dialog->button(ToQt(EscapeAnswer(box.buttons))));
    LargaPerIlTitolo(*dialog);
    return dialog;
}

Button QtMessageBoxes::Show(const MessageBox& box)
{
    auto dialog = CreateMessageBox(box);
    dialog->exec();
    QAbstractButton* clicked = dialog->clickedButton();
    for (Button button : ButtonsOf(box.buttons))
        if (clicked == dialog->button(ToQt(button)))
            return button;
    return EscapeAnswer(box.buttons);
}

}  // namespace platform::qt
