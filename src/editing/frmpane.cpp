#include "editing/frmpane.h"

#include <QFont>
#include <QPlainTextEdit>

namespace editing {

QPlainTextEdit* NuovoFrmPane(QWidget* genitore)
{
    auto* txtContent = new QPlainTextEdit(genitore);
    txtContent->setObjectName(QStringLiteral("txtContent"));
    txtContent->setFrameShape(QFrame::NoFrame);
    QFont arial(QStringLiteral("Arial"));
    arial.setPointSizeF(9.75);
    txtContent->setFont(arial);
    // A note box, not a way in: Tab moves on to the next control.
    txtContent->setTabChangesFocus(true);
    return txtContent;
}

}  // namespace editing
