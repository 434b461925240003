/*
 * Tests material numbers, refusing NaN, and tells new masonry from existing.
 */
#include "model/regolemateriale.h"

bool NumeroMaterialeAmmesso(double valore) { return valore >= 0; }

bool MuraturaNuova(int16_t normativa, const std::string& categoria)
{
    // An element class does not make a material new when normativa is 2.
    return normativa == 1 || (normativa != 2 && !categoria.empty());
}
