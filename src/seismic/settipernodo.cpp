#include "seismic/settipernodo.h"

#include "model/setti.h"
#include "textio/numbers.h"

#include <algorithm>
#include <cmath>

namespace Analisi {
namespace {

int32_t Cerca(const std::map<std::pair<int16_t, float>, int32_t>& setti, int16_t nodo, float alfa)
{
    const auto trovato = setti.find({nodo, alfa});
    return trovato == setti.end() ? 0 : trovato->second;
}

}  // namespace

SettiPerNodo::SettiPerNodo(const CSetti& setti)
{
    for (int32_t jj = 1; jj <= setti.Count(); ++jj) {
        const CSetto& s = *setti.Item(jj);
        const int16_t ini = textio::TextToInt16(s.ini);
        const int16_t fin = textio::TextToInt16(s.fin);
        if (std::isnan(s.alfa))
            continue;
        perInizio_[{ini, s.alfa}] = jj;
        perFine_[{fin, s.alfa}] = jj;
    }
}

int32_t SettiPerNodo::Ultimo(int16_t ini, int16_t fin, float alfa) const
{
    if (std::isnan(alfa))
        return 0;
    return std::max(Cerca(perInizio_, ini, alfa), Cerca(perFine_, fin, alfa));
}

}  // namespace Analisi
