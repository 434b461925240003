// Whether an edit may change the type of a base load that panels carry. Each panel holds the
// width it was given for the load's type: a floor's strip of slab, 1 for any other type. A
// change to "Solaio" or away from it would leave every panel a width of the other kind.
#pragma once

#include "loads/purgacarichi.h"

#include <cstdint>
#include <optional>
#include <string>

namespace carichi {

struct TipoBloccato {
    std::string descr;        // the base load as the model names it
    int16_t tipoAssegnato = 0;  // its type in the model, for which the widths were given
    int32_t pannelli = 0;     // distinct panels that carry it
    PannelloCaricato primo;
};

// The refusal of giving `tipo` to the base load with the key `chiave` (a row's "Cod"; empty
// for a row added in this opening of the list, which no panel carries); none when the change
// stays on one side of "Solaio" or no panel carries the load.
std::optional<TipoBloccato> CambioTipoBloccato(const std::string& chiave, int16_t tipo);

}  // namespace carichi
