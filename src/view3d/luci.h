// The light table of the 3-D view: eight GL lights, three of them on, all positional and given
// in model coordinates, so they turn with the model.
#pragma once

#include <array>

namespace OpenGL {

struct Luce {
    bool Accesa = false;
    std::array<float, 4> Ambiente{};   // red, green, blue, alpha
    std::array<float, 4> Diffusa{};
    std::array<float, 4> Speculare{};
    std::array<float, 4> Posizione{};  // x, y, z, w
    float AttenuazioneCostante = 1;
    float AttenuazioneLineare = 0;
    float AttenuazioneQuadratica = 0;
};

// Entry i is GL light i.
std::array<Luce, 8> DefinisciLuci();

}  // namespace OpenGL
