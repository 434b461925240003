/*
 * Excludes just the two returns, so an enumerator added later would select.
 */
#include "dialogs/arrivofuoco.h"

namespace dialogs {

bool SelezionaAllArrivo(ArrivoFuoco arrivo)
{
    return arrivo != ArrivoFuoco::RitornoDaTendina && arrivo != ArrivoFuoco::RitornoConFinestra;
}

}  // namespace dialogs
