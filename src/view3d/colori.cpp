#include "view3d/colori.h"

namespace cadgl {

int32_t ComponenteColore(int32_t colore, int32_t parte)
{
    const uint32_t bit = static_cast<uint32_t>(colore);
    switch (parte) {
    case 1: return static_cast<int32_t>(bit & 0xFFu);
    case 2: return static_cast<int32_t>((bit >> 16) & 0xFFu);
    case 3: return static_cast<int32_t>((bit >> 8) & 0xFFu);
    default: return 0;
    }
}

ColoreRGBA ColoreDaNumero(int32_t colore, uint8_t alpha)
{
    return {static_cast<uint8_t>(ComponenteColore(colore, 1)), static_cast<uint8_t>(ComponenteColore(colore, 3)),
            static_cast<uint8_t>(ComponenteColore(colore, 2)), alpha};
}

}  // namespace cadgl
