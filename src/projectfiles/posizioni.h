// The panels of the building in file order, with the positions by which the companion files
// name them: storey in globals::QuoteEdificio and panel in its list, both from 1.
#pragma once

#include "model/globals.h"
#include "model/quote.h"

#include <cstdint>

namespace projectfiles {

// Calls visita(storey number, panel number, storey, panel) for every panel.
template <class Visita>
void PerOgniPannello(Visita&& visita)
{
    int32_t i = 0;
    for (const auto& quota : globals::Required(globals::QuoteEdificio)) {
        ++i;
        int32_t j = 0;
        for (const auto& pannello : *quota->Muro)
            visita(i, ++j, *quota, *pannello);
    }
}

// True when prova(panel) holds for some panel; the walk stops at the first.
template <class Prova>
bool QualchePannello(Prova&& prova)
{
    for (const auto& quota : globals::Required(globals::QuoteEdificio))
        for (const auto& pannello : *quota->Muro)
            if (prova(*pannello))
                return true;
    return false;
}

}  // namespace projectfiles
