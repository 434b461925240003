// The viewport and matrices of the last frame drawn, kept when the scene sets its camera, and
// the projection of a model point with them, as gluProject does it: picking and the rubber
// band project from here without touching GL.
#pragma once

#include "view3d/etichette.h"

#include <array>
#include <optional>

namespace OpenGL {

struct MatriciFrame {
    std::array<int, 4> viewport{};  // x, y, width, height
    std::array<double, 16> modelview{}, proiezione{};  // column-major, as GL keeps them
};

void RegistraMatrici(const MatriciFrame& matrici);
// Nothing before the first frame.
const std::optional<MatriciFrame>& UltimeMatrici();

// The window position of (x, y, z), origin bottom left; nullopt when the point projects to
// infinity (w = 0).
std::optional<cadgl::PuntoFinestra> Proietta(const MatriciFrame& m, double x, double y, double z);

}  // namespace OpenGL
