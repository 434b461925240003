/*
 * Places a dialog by dividing the space it leaves free on each axis by the parts of the chosen
 * placement.
 */
#include "dialogs/collocazione.h"

#include "dialogs/twip.h"

namespace dialogs {

namespace {

constexpr int BordoSinistroTwip = 10;

// The parts of the free screen the corner stands at, across and down.
Dimensioni Parti(Collocazione come)
{
    switch (come) {
    case Collocazione::AlQuarto: return {4, 4};
    case Collocazione::AlCentro: return {2, 2};
    case Collocazione::InAltoASinistra: return {30, 10};
    case Collocazione::AlSesto: return {6, 6};
    // Zero marks the fixed border; Colloca tests it before dividing.
    case Collocazione::AlBordoSinistro: return {0, 4};
    }
    return {4, 4};
}

}  // namespace

Angolo Colloca(Collocazione come, Dimensioni schermo, Dimensioni dialogo)
{
    const Dimensioni parti = Parti(come);
    const int sinistra = parti.larghezza == 0 ? Pixel(BordoSinistroTwip)
                                              : (schermo.larghezza - dialogo.larghezza) / parti.larghezza;
    // AlQuarto, with a 600 by 400 dialog on a 1000 by 800 screen, gives (100, 100).
    return {sinistra, (schermo.altezza - dialogo.altezza) / parti.altezza};
}

}  // namespace dialogs
