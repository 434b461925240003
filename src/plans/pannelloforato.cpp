/*
 * Draws a wall with an opening as two piers and the gap between them, all along the single
 * direction the caller worked out for the panel.
 */
#include "plans/pannelloforato.h"

#include "textio/numbers.h"

namespace plans {

namespace {

struct Tratto {
    PuntoPiano inizio;
    PuntoPiano fine;
};

}  // namespace

void DisegnaPannelloForato(std::vector<EntitaDxf>& entita, const PannelloPianta& pannello,
                           const DirezioneMuro& direzione)
{
    // Halved as a float: a thickness of 25 gives 12.5, where integer division would give 12.
    const float h = pannello.spessore / 2.0f;
    const int t = pannello.spessore;
    auto conScostamenti = [&](PuntoPiano inizio, PuntoPiano fine) {
        return Tratto{Spostato(inizio, pannello.dXi, pannello.dYi), Spostato(fine, pannello.dXj, pannello.dYj)};
    };
    // The gap runs from the end of pier 1 to the start of pier 2, while its dimension text below
    // is BucoB.
    const Tratto apertura = conScostamenti(pannello.Maschi[0].Fine, pannello.Maschi[1].Inizio);
    for (std::size_t k = 0; k < pannello.Maschi.size(); ++k) {
        const MaschioPianta& maschio = pannello.Maschi[k];
        const Tratto tratto = conScostamenti(maschio.Inizio, maschio.Fine);
        Contorno(entita, tratto.inizio, tratto.fine, h, direzione, LayerMuri);
        // Placed inside the first pass so that the opening falls between pier 1's outline and its
        // dimension.
        if (k == 0) {
            Contorno(entita, apertura.inizio, apertura.fine, h, direzione, LayerBuco);
            Quotatura(entita, apertura.inizio, apertura.fine, textio::IntegerToText(pannello.BucoB), t, direzione);
        }
        Quotatura(entita, tratto.inizio, tratto.fine, textio::IntegerToText(maschio.Lunghezza), t, direzione);
    }
}

}  // namespace plans
