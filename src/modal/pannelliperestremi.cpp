/*
 * Indexes the panels of a storey by their pair of end nodes, so that a wall line finds its panels
 * without scanning the storey. The constructor files every 1-based position under its key; Linea
 * joins the lists of up to two keys.
 */
#include "modal/pannelliperestremi.h"

#include "seismic/versolinea.h"

#include <algorithm>

namespace Analisi {

PannelliPerEstremi::PannelliPerEstremi(const std::vector<std::pair<double, double>>& estremi)
{
    for (std::size_t q = 0; q < estremi.size(); ++q)
        posizioni_[ChiaveLinea(estremi[q].first, estremi[q].second)].push_back(static_cast<int16_t>(q + 1));
}

std::vector<int16_t> PannelliPerEstremi::Linea(double ini, double fin) const
{
    std::vector<int16_t> linea;
    const auto aggiungi = [&](double fine) {
        if (const auto trovati = posizioni_.find(ChiaveLinea(ini, fine)); trovati != posizioni_.end())
            linea.insert(linea.end(), trovati->second.begin(), trovati->second.end());
    };
    aggiungi(fin);
    // For a line that closes on itself the first lookup was already ini to ini; a second would
    // list its panels twice.
    if (fin != ini)
        aggiungi(ini);
    // Lists 2, 7 and 4 become 2, 4, 7, back in panel order.
    std::sort(linea.begin(), linea.end());
    return linea;
}

}  // namespace Analisi
