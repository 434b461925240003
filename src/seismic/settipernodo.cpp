/*
 * Indexes a storey's walls twice, by start node and angle and by end node and angle, then answers
 * a query by merging the two matching position lists. Positions are appended in rising order while
 * the index is built, so each list is already sorted, as the merge requires. Node and angle must
 * match exactly, with no tolerance.
 */
#include "seismic/settipernodo.h"

#include "model/setti.h"
#include "textio/numbers.h"

#include <algorithm>
#include <cmath>
#include <iterator>

namespace Analisi {
std::vector<EstremiSetto> EstremiSetti(const CSetti& setti)
{
    std::vector<EstremiSetto> estremi;
    for (const auto& s : setti)
        estremi.push_back({static_cast<double>(textio::TextToInt16(s->ini)),
                           static_cast<double>(textio::TextToInt16(s->fin)), s->alfa});
    return estremi;
}

SettiPerNodo::SettiPerNodo(std::span<const EstremiSetto> setti)
{
    for (std::size_t j = 0; j < setti.size(); ++j) {
        const EstremiSetto& s = setti[j];
        const auto posizione = static_cast<int32_t>(j + 1);
        // NaN breaks the strict ordering std::map relies on, so such a key must never be inserted,
        // nor looked up in Corrispondenti.
        if (std::isnan(s.alfa))
            continue;
        if (!std::isnan(s.ini))
            perInizio_[{s.ini, s.alfa}].push_back(posizione);
        if (!std::isnan(s.fin))
            perFine_[{s.fin, s.alfa}].push_back(posizione);
    }
}

std::vector<int32_t> SettiPerNodo::Corrispondenti(double ini, double fin, float alfa) const
{
    // Shared empty list, so that a miss can also be returned by reference without dangling.
    static const std::vector<int32_t> nessuno;
    const auto cerca = [&](const Indice& indice, double nodo) -> const std::vector<int32_t>& {
        if (std::isnan(nodo) || std::isnan(alfa))
            return nessuno;
        const auto trovato = indice.find({nodo, alfa});
        return trovato == indice.end() ? nessuno : trovato->second;
    };
    const std::vector<int32_t>& perInizio = cerca(perInizio_, ini);
    const std::vector<int32_t>& perFine = cerca(perFine_, fin);
    std::vector<int32_t> setti;
    // A wall matching at both ends is in both lists but comes out once: {2, 5} and {2, 3} give {2,
    // 3, 5}.
    std::set_union(perInizio.begin(), perInizio.end(), perFine.begin(), perFine.end(),
                   std::back_inserter(setti));
    return setti;
}

}  // namespace Analisi
