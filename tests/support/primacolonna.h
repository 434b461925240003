// Where a list scrolled sideways shows its first column in view.
#pragma once

#include <QHeaderView>

// The left edge, from the view's, of the first column that reaches into the list's view: 0 when
// that column starts at the view's edge, less when it is cut there.
inline int PrimaColonnaInVista(const QHeaderView& testata)
{
    for (int v = 0; v < testata.count(); ++v) {
        const int logica = testata.logicalIndex(v);
        const int sinistra = testata.sectionViewportPosition(logica);
        if (!testata.isSectionHidden(logica) && sinistra + testata.sectionSize(logica) > 0)
            return sinistra;
    }
    return -1;
}
