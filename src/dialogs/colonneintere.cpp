/*
 * Pure arithmetic on pixel widths, with no access to any window.
 */
#include "dialogs/colonneintere.h"

#include <algorithm>

namespace dialogs {

Tratto ColonneIntere(const std::vector<ColonnaInVista>& colonne, int larghezzaVista)
{
    Tratto tratto;
    for (const ColonnaInVista& colonna : colonne) {
        const int destra = colonna.sinistra + colonna.larghezza;
        if (colonna.larghezza <= 0)
            continue;
        if (colonna.sinistra < 0) {
            // In a view 200 wide, columns at -30 (width 100), 70 (80) and 150 (80) give the span
            // 70 to 150.
            tratto.inizio = tratto.fine = std::max(tratto.fine, std::min(destra, larghezzaVista));
            continue;
        }
        if (destra > larghezzaVista)
            break;
        tratto.fine = destra;
    }
    return tratto;
}

int LarghezzaPerLeColonne(int larghezza, int mancano, int massima)
{
    // The outer max wins when massima is below the present width: 500 with a maximum of 450 stays
    // 500.
    return std::max(larghezza, std::min(larghezza + std::max(mancano, 0), massima));
}

int MancanzaDaColmare(int mancano, std::optional<int> cresciute)
{
    return cresciute ? std::min(mancano, *cresciute) : mancano;
}

int SinistraNelloSchermo(int sinistra, int larghezza, int schermoSinistra, int schermoLarghezza)
{
    const int oltre = sinistra + larghezza - (schermoSinistra + schermoLarghezza);
    // A frame wider than the screen keeps its left edge visible.
    return std::max(schermoSinistra, oltre > 0 ? sinistra - oltre : sinistra);
}

}  // namespace dialogs
