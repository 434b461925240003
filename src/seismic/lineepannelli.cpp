/*
 * Indexes the panels by the pair of their end nodes, so that a line is looked up instead of
 * scanned for. The constructor numbers each node text and appends each panel to its pair's list;
 * Linea finds that list and DelPiano cuts one storey out of it. The entries point into the
 * storeys, which must stay unchanged while the index is in use.
 */
#include "seismic/lineepannelli.h"

#include "model/quote.h"
#include "seismic/versolinea.h"

#include <algorithm>

namespace Analisi {
namespace {

// ChiaveLinea gives both drawing directions one pair, packed with the first number in the high
// half: (2, 5) becomes 2·2^32 + 5.
uint64_t Coppia(int32_t a, int32_t b)
{
    const auto [prima, seconda] = ChiaveLinea(a, b);
    return (static_cast<uint64_t>(static_cast<uint32_t>(prima)) << 32) | static_cast<uint32_t>(seconda);
}

}  // namespace

LineePannelli::LineePannelli(const CQuote& quote)
{
    for (int32_t s = 1; s <= quote.Count(); ++s) {
        const Cquota& quota = *quote.Item(s);
        for (int32_t j = 1; j <= quota.Muro->Count(); ++j) {
            const Cpannello& J = *quota.Muro->Item(j);
            linee_[Coppia(Numero(J.ini), Numero(J.fin))].push_back({s, static_cast<int16_t>(j), &quota, &J});
        }
    }
}

int32_t LineePannelli::Numero(const std::string& chiave)
{
    // A text already numbered keeps its number; a new one takes the current size, so numbers run
    // 0, 1, 2.
    return numeri_.try_emplace(chiave, static_cast<int32_t>(numeri_.size())).first->second;
}

std::span<const PannelloLinea> LineePannelli::Linea(const Cpannello& P) const
{
    const auto ini = numeri_.find(P.ini);
    const auto fin = numeri_.find(P.fin);
    if (ini == numeri_.end() || fin == numeri_.end())
        return {};
    const auto linea = linee_.find(Coppia(ini->second, fin->second));
    if (linea == linee_.end())
        return {};
    return linea->second;
}

std::span<const PannelloLinea> LineePannelli::DelPiano(std::span<const PannelloLinea> linea, int32_t piano)
{
    // Both searches need the storeys in ascending order, as the constructor appends them. With
    // storeys 1, 1, 2, 4, asking for 2 gives the third entry and asking for 3 an empty span.
    const auto inizio = std::partition_point(linea.begin(), linea.end(),
                                             [piano](const PannelloLinea& p) { return p.piano < piano; });
    const auto fine = std::partition_point(inizio, linea.end(),
                                           [piano](const PannelloLinea& p) { return p.piano == piano; });
    return {inizio, fine};
}

}  // namespace Analisi
