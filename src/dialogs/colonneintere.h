// What a list shows of its columns and how wide its window opens for them: the decisions, on
// widths measured by the form.
#pragma once

#include <optional>
#include <vector>

namespace dialogs {

// A column of a list by its place in the list's view, pixels: its left edge from the view's left
// edge and its width.
struct ColonnaInVista {
    int sinistra = 0;
    int larghezza = 0;
};

// The span of a view, pixels from its left edge, where columns are drawn.
struct Tratto {
    int inizio = 0;
    int fine = 0;
    bool operator==(const Tratto&) const = default;
};

// The span of the columns drawn, given in visual order: those that lie whole inside a view
// `larghezzaVista` wide. A column that begins left of the view is not drawn, nor the first
// column that passes its right edge, nor any column after that.
Tratto ColonneIntere(const std::vector<ColonnaInVista>& colonne, int larghezzaVista);

// The width of a window (or of a list) `larghezza` wide whose lists lack `mancano` pixels to show
// every column whole: widened by what they lack, but not beyond `massima` (the free screen less
// the window's frame, or the room its window gives the list), nor narrower than it is.
int LarghezzaPerLeColonne(int larghezza, int mancano, int massima);

// What a window's lists lack, `mancano` pixels, that it widens for: all of it the first time
// (`cresciute` empty); afterwards no more than its columns have grown since it was last fitted,
// so that a width the user gives it holds while its columns stay as they are.
int MancanzaDaColmare(int mancano, std::optional<int> cresciute);

// The left edge of a window frame `larghezza` wide that was at `sinistra`, moved left as far as
// it needs to lie inside the free screen from `schermoSinistra`, `schermoLarghezza` wide.
int SinistraNelloSchermo(int sinistra, int larghezza, int schermoSinistra, int schermoLarghezza);

}  // namespace dialogs
