// The generated-key rule of the per-storey result lists whose keys are unique over the
// building: seismic walls and wall checks.
#pragma once

#include "model/globals.h"
#include "model/keyscan.h"
#include "model/modelerror.h"
#include "model/quote.h"

#include <cstdint>

// One more than the largest key in the lists that listOf(storey) gives for every storey of
// globals::QuoteEdificio, 1 when they are all empty. Every storey counts, not only the top
// one, so a lower storey filled first cannot repeat a key. Throws without storeys.
template <class ListOf>
int16_t NextKeyOverStoreys(ListOf listOf)
{
    const CQuote& quote = globals::Required(globals::QuoteEdificio);
    if (quote.Count() == 0)
        throw ModelError("L'edificio non ha piani");
    const auto everyStorey = [&quote, &listOf](auto visit) {
        for (const auto& quota : quote)
            visit(listOf(*quota));
    };
    return static_cast<int16_t>(NextKeyOverLists(everyStorey, NextKeyScan::Start::AtFirstKey));
}
