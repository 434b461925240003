/*
 * Measures a caption in bold and derives from it a window width or a layout's minimum. Set the
 * font and caption first: later changes are not followed.
 */
#include "platform/qt/larghezzatitolo.h"

#include "platform/spaziotitolo.h"

#include <QBoxLayout>
#include <QFontMetrics>
#include <QWidget>

#include <algorithm>

namespace platform::qt {

int LarghezzaTitolo(const QWidget& finestra)
{
    QFont barra = finestra.font();
    barra.setBold(true);
    return QFontMetrics(barra).horizontalAdvance(finestra.windowTitle());
}

int LarghezzaPerIlTitolo(const QWidget& finestra, int larghezza)
{
    return std::max(larghezza, LarghezzaConTitolo(LarghezzaTitolo(finestra)));
}

void AllargaPerIlTitolo(QBoxLayout& layout, const QWidget& finestra)
{
    const QMargins margini = layout.contentsMargins();
    // The strut lies within the margins: a needed 300 with margins of 9 leaves 282.
    layout.addStrut(LarghezzaPerIlTitolo(finestra, 0) - margini.left() - margini.right());
}

}  // namespace platform::qt
