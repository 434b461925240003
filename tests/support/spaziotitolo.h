// The room a window's caption needs on a window manager's title bar, measured apart from the
// program: its width in bold, and an icon and three 20-pixel buttons with a margin on either side.
#pragma once

#include <QFont>
#include <QFontMetrics>
#include <QWidget>

inline int SpazioTitolo(const QWidget& finestra)
{
    QFont barra = finestra.font();
    barra.setBold(true);
    return QFontMetrics(barra).horizontalAdvance(finestra.windowTitle()) + 2 * (3 * 20 + 10);
}
