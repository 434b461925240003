/*
 * Picks one of a pier's eight load lists by its 1-based case number.
 */
#include "analysis/carichimaschio.h"

#include "analysis/erroreanalisi.h"
#include "model/maschi.h"

#include <array>
#include <string>

namespace Analisi {

CaricoAste& CaricoDelCaso(const CMaschio& maschio, int16_t K)
{
    const std::array<const std::shared_ptr<CaricoAste>*, 8> liste{
        &maschio.Carico1, &maschio.Carico2, &maschio.Carico3, &maschio.Carico4,
        &maschio.Carico5, &maschio.Carico6, &maschio.Carico7, &maschio.Carico8};
    if (K < 1 || K > 8)
        throw ErroreAnalisi("Caso di carico inesistente: " + std::to_string(K));
    // The first `*` reaches the pier's shared_ptr, the second its list, so that pointer must be
    // set; K = 1 gives Carico1.
    return **liste[static_cast<std::size_t>(K - 1)];
}

}  // namespace Analisi
