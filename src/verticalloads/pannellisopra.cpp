/*
 * Indexes a storey's panels once by their ordered pair of end keys, so that each query looks up at
 * most four pairs instead of scanning the list.
 */
#include "verticalloads/pannellisopra.h"

#include "model/quote.h"
#include "textio/numbers.h"

#include <algorithm>

namespace Analisi {
namespace {

uint32_t Estremi(int16_t ini, int16_t fin)
{
    // Going through uint16_t stops a negative end key from spreading its sign bits over the start
    // half. Keys 1 and 2 give 0x00010002.
    return (static_cast<uint32_t>(static_cast<uint16_t>(ini)) << 16) | static_cast<uint16_t>(fin);
}

}  // namespace

int16_t ChiaveNodo(const std::string& chiave) { return textio::RoundToInt16(textio::TextToDouble(chiave)); }

PannelliSopra::PannelliSopra(const Cquota& quota)
{
    for (const auto& pannello : *quota.Muro) {
        const int16_t ini = ChiaveNodo(pannello->ini);
        const int16_t fin = ChiaveNodo(pannello->fin);
        posizioni_[Estremi(ini, fin)].push_back(static_cast<int32_t>(pannelli_.size()));
        // Only the pointer is kept, so the storey's panels must outlive this index.
        pannelli_.push_back(pannello.get());
    }
}

std::vector<const Cpannello*> PannelliSopra::Su(int16_t a, int16_t b) const
{
    std::vector<uint32_t> coppie{Estremi(a, b), Estremi(b, a), Estremi(a, a), Estremi(b, b)};
    // With a equal to b the four pairs are one; without this its panels would be returned four
    // times.
    std::sort(coppie.begin(), coppie.end());
    coppie.erase(std::unique(coppie.begin(), coppie.end()), coppie.end());
    std::vector<int32_t> trovate;
    for (const uint32_t coppia : coppie)
        if (const auto voce = posizioni_.find(coppia); voce != posizioni_.end())
            trovate.insert(trovate.end(), voce->second.begin(), voce->second.end());
    // Matches arrive grouped by pair; sorting the positions restores list order.
    std::sort(trovate.begin(), trovate.end());
    std::vector<const Cpannello*> pannelli;
    for (const int32_t posizione : trovate)
        pannelli.push_back(pannelli_[static_cast<std::size_t>(posizione)]);
    return pannelli;
}

}  // namespace Analisi
