// The controls of a window in the order they stand, as the eye reads them and Tab is to run them.
#pragma once

#include <QWidget>

#include <algorithm>
#include <vector>

// `controlli` sorted into rows from the top, left to right in a row: a control is in the row of
// the one before when their middles lie within half its height.
template <class Controllo>
std::vector<Controllo*> InFila(std::vector<Controllo*> controlli, const QWidget& finestra)
{
    const auto centro = [&finestra](const Controllo* c) { return c->mapTo(&finestra, c->rect().center()); };
    std::sort(controlli.begin(), controlli.end(),
              [&centro](const Controllo* a, const Controllo* b) { return centro(a).y() < centro(b).y(); });
    for (auto riga = controlli.begin(); riga != controlli.end();) {
        auto fine = riga + 1;
        while (fine != controlli.end() && centro(*fine).y() - centro(*(fine - 1)).y() < (*fine)->height() / 2)
            ++fine;
        std::sort(riga, fine, [&centro](const Controllo* a, const Controllo* b) { return centro(a).x() < centro(b).x(); });
        riga = fine;
    }
    return controlli;
}
