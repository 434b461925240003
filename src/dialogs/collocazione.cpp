#include "dialogs/collocazione.h"

namespace dialogs {

namespace {

// The parts of the free screen the corner stands at, across and down.
Dimensioni Parti(Collocazione come)
{
    switch (come) {
    case Collocazione::AlQuarto: return {4, 4};
    case Collocazione::AlCentro: return {2, 2};
    case Collocazione::InAltoASinistra: return {30, 10};
    }
    return {4, 4};
}

}  // namespace

Angolo Colloca(Collocazione come, Dimensioni schermo, Dimensioni dialogo)
{
    const Dimensioni parti = Parti(come);
    return {(schermo.larghezza - dialogo.larghezza) / parti.larghezza,
            (schermo.altezza - dialogo.altezza) / parti.altezza};
}

}  // namespace dialogs
