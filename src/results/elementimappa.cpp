/*
 * Walks the building's storeys through globals::QuoteEdificio, whose positions count from 1, to
 * list piers in order or find a wall's panel.
 */
#include "results/elementimappa.h"

#include "model/globals.h"
#include "model/quote.h"

namespace risultati {

std::vector<MaschioMappa> MaschiInOrdine(bool soloPrimoPiano)
{
    std::vector<MaschioMappa> maschi;
    const CQuote& quote = globals::Required(globals::QuoteEdificio);
    // The minimum with Count keeps a building without storeys at 0, so Item(1) is not asked for.
    const int32_t piani = soloPrimoPiano ? std::min<int32_t>(1, quote.Count()) : quote.Count();
    for (int32_t k = 1; k <= piani; ++k)
        for (const auto& pannello : *quote.Item(k)->Muro) {
            // Reset for each panel, so a panel with three piers yields true, false, false.
            bool primo = true;
            for (const auto& maschio : *pannello->MaschioPannello) {
                maschi.push_back({pannello, maschio, primo});
                primo = false;
            }
        }
    return maschi;
}

std::shared_ptr<Cpannello> PannelloDelSetto(int32_t piano, const CSetto& setto)
{
    const CQuote& quote = globals::Required(globals::QuoteEdificio);
    // Both indices are checked before their Item call; with 3 storeys, piano 0 or 4 gives nullptr.
    if (piano < 1 || piano > quote.Count())
        return nullptr;
    const Cpannelli& pannelli = *quote.Item(piano)->Muro;
    if (setto.Muro < 1 || setto.Muro > pannelli.Count())
        return nullptr;
    return pannelli.Item(setto.Muro);
}

}  // namespace risultati
