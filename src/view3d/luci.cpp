/*
 * Fills the table that ImpostaLuci hands to GL at each frame; entries 3 to 7 keep the default,
 * off.
 */
#include "view3d/luci.h"

namespace OpenGL {

namespace {

Luce Accesa(std::array<float, 4> ambiente, std::array<float, 4> diffusa, std::array<float, 4> speculare,
            std::array<float, 4> posizione)
{
    // Constant attenuation 1 with linear and quadratic 0 gives a factor of 1 at any distance, so
    // the lights do not fade.
    return Luce{true, ambiente, diffusa, speculare, posizione, 1.0f, 0.0f, 0.0f};
}

}  // namespace

std::array<Luce, 8> DefinisciLuci()
{
    std::array<Luce, 8> luci{};
    luci[0] = Accesa({0.4f, 0.4f, 0.4f, 1}, {0.8f, 0.8f, 0.8f, 1}, {0, 0, 0, 1}, {10000, 10000, 10000, 1});
    luci[1] = Accesa({0.1f, 0.1f, 0.1f, 1}, {1, 1, 1, 1}, {1, 1, 1, 1}, {0, 1000, 0, 1});
    // w = -1: the homogeneous point (100, 0, 0, -1) is (-100, 0, 0).
    luci[2] = Accesa({0, 0, 0, 1}, {0.7f, 0.7f, 0.7f, 0.1f}, {1, 1, 1, 1}, {100, 0, 0, -1});
    return luci;
}

}  // namespace OpenGL
