#include "dialogs/collocazione.h"

namespace dialogs {

Angolo Colloca(Collocazione come, Dimensioni schermo, Dimensioni dialogo)
{
    const int parti = come == Collocazione::AlQuarto ? 4 : 2;
    return {(schermo.larghezza - dialogo.larghezza) / parti, (schermo.altezza - dialogo.altezza) / parti};
}

}  // namespace dialogs
