/*
 * Links a panel to its material through the description text, with one search that the pointer
 * lookup reuses.
 */
#include "verticalloads/materialepannello.h"

#include "model/globals.h"
#include "model/materiali.h"
#include "textio/numbers.h"

namespace Analisi {

int16_t IndiceMateriale(const std::string& descr)
{
    const Cmateriali& materiali = globals::Required(globals::MaterialiEdificio);
    // Searched from the end, so the first hit is the last duplicate: with equal descriptions at 2
    // and 5 the result is 5.
    for (int32_t posizione = materiali.Count(); posizione >= 1; --posizione)
        if (materiali.Item(posizione)->descr == descr)
            return textio::RoundToInt16(posizione);
    return 0;
}

const Cmateriale* MaterialeDi(const std::string& descr)
{
    const int16_t posizione = IndiceMateriale(descr);
    // Positions start at 1, so 0 can only mean not found.
    if (posizione == 0)
        return nullptr;
    return globals::Required(globals::MaterialiEdificio).Item(posizione).get();
}

std::string DescrizioneMateriale(int16_t posizione)
{
    const Cmateriali& materiali = globals::Required(globals::MaterialiEdificio);
    if (posizione < 1 || posizione > materiali.Count())
        return {};
    return materiali.Item(posizione)->descr;
}

}  // namespace Analisi
