/*
 * Turns one panel into its drawing records, in the order they reach the file. The axis joins the
 * bare nodes, whereas the wall is drawn from the ends moved by the panel's offsets.
 */
#include "plans/pannellopianta.h"

#include "plans/pannelloforato.h"
#include "plans/tracciamuro.h"
#include "textio/numbers.h"

namespace plans {

namespace {

void DisegnaMuroPieno(std::vector<EntitaDxf>& entita, const PannelloPianta& pannello, PuntoPiano inizio,
                      PuntoPiano fine, const DirezioneMuro& direzione)
{
    Contorno(entita, inizio, fine, pannello.spessore / 2.0f, direzione, LayerMuri);
    Quotatura(entita, inizio, fine, textio::SingleToText(pannello.Lunghezza), pannello.spessore, direzione);
}

// Panel 3 with thickness 30 reads "P3 s= 30".
std::string Etichetta(const PannelloPianta& pannello)
{
    return std::string("P").append(textio::IntegerToText(pannello.Posizione)).append(" s= ")
        + textio::IntegerToText(pannello.spessore);
}

}  // namespace

std::vector<EntitaDxf> DisegnaPannello(const PannelloPianta& pannello)
{
    std::vector<EntitaDxf> entita;
    entita.push_back(LineaDxf{pannello.I, pannello.J, LayerAssi});
    const PuntoPiano inizio = Spostato(pannello.I, pannello.dXi, pannello.dYi);
    const PuntoPiano fine = Spostato(pannello.J, pannello.dXj, pannello.dYj);
    // Taken from the moved ends and shared by outline, dimensions and label, so all of them turn
    // together.
    const DirezioneMuro direzione = Direzione(inizio, fine);
    if (pannello.Forato)
        DisegnaPannelloForato(entita, pannello, direzione);
    else
        DisegnaMuroPieno(entita, pannello, inizio, fine, direzione);
    // The label comes last and is placed from the nodes, not the moved ends, so offsets change its
    // rotation at most.
    entita.push_back(TestoDxf{Etichetta(pannello), AltezzaTestoPannello, Medio(pannello.I, pannello.J),
                              direzione.Theta, LayerTesto});
    return entita;
}

}  // namespace plans
