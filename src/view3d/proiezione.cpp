/*
 * Keeps one set of viewport and matrices and repeats OpenGL's vertex transformation on the CPU:
 * model to eye, eye to clip, division by w, then scaling into the viewport.
 */
#include "view3d/proiezione.h"

namespace OpenGL {

namespace {

std::optional<MatriciFrame>& Memoria()
{
    static std::optional<MatriciFrame> matrici;
    return matrici;
}

std::array<double, 4> Per(const std::array<double, 16>& m, const std::array<double, 4>& v)
{
    // Column-major: the translation sits in m[12] to m[14] and counts because Proietta passes v[3]
    // = 1.
    std::array<double, 4> r{};
    for (int i = 0; i < 4; ++i)
        r[i] = m[i] * v[0] + m[4 + i] * v[1] + m[8 + i] * v[2] + m[12 + i] * v[3];
    return r;
}

}  // namespace

void RegistraMatrici(const MatriciFrame& matrici) { Memoria() = matrici; }

const std::optional<MatriciFrame>& UltimeMatrici() { return Memoria(); }

std::optional<cadgl::PuntoFinestra> Proietta(const MatriciFrame& m, double x, double y, double z)
{
    const auto occhio = Per(m.modelview, {x, y, z, 1.0});
    const auto clip = Per(m.proiezione, occhio);
    if (clip[3] == 0.0)
        return std::nullopt;
    const double nx = clip[0] / clip[3], ny = clip[1] / clip[3];
    // With viewport x 0 and width 800, nx = 0.5 gives 0.75 * 800 = 600.
    return cadgl::PuntoFinestra{m.viewport[0] + (nx * 0.5 + 0.5) * m.viewport[2],
                                m.viewport[1] + (ny * 0.5 + 0.5) * m.viewport[3]};
}

}  // namespace OpenGL
