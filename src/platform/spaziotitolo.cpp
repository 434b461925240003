#include "platform/spaziotitolo.h"

namespace platform {

int LarghezzaConTitolo(int larghezzaTitolo)
{
    // A window manager may centre the caption in the whole bar and keep it clear of the icon
    // and of three buttons on either side: room for three 20-pixel buttons and a margin, twice.
    constexpr int barra = 2 * (3 * 20 + 10);
    return larghezzaTitolo + barra;
}

}  // namespace platform
