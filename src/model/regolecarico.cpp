/*
 * Tests the type and width of a load; a width of NaN fails for every type.
 */
#include "model/regolecarico.h"

bool TipoCaricoAmmesso(int16_t tipo) { return tipo >= 0 && tipo <= TipoSolaio; }

bool LarghezzaSolaioAmmessa(double larghezza) { return larghezza > 0; }

bool LarghezzaAmmessa(const Ccarico& base, double larghezza)
{
    return base.Tipo == TipoSolaio ? LarghezzaSolaioAmmessa(larghezza) : larghezza == 1;
}
