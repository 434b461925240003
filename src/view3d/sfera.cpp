/*
 * Builds a sphere as a triangle list from a grid of slices and stacks, then copies it to each
 * node's centre. Griglia computes each grid point on demand, and TriangoliSfera joins four
 * neighbouring points at a time.
 */
#include "view3d/sfera.h"

#include <cmath>
#include <numbers>

namespace cadgl {

namespace {

// A point of the sphere on slice i and stack j, with its normal: GLU's sine and cosine
// tables, the poles brought exactly to a point.
class Griglia {
public:
    Griglia(float raggio, int fette, int strati) : raggio_(raggio), fette_(fette), strati_(strati) {}

    VerticeSfera Punto(int i, int j) const
    {
        // The modulo closes the seam: slice `fette` gets exactly the angle of slice 0, leaving no
        // crack from rounding.
        const float a = static_cast<float>(2 * std::numbers::pi * (i % fette_) / fette_);
        const float b = static_cast<float>(std::numbers::pi * j / strati_);
        // In floating point the sine of pi is not exactly 0, so the poles are set by index.
        const bool polo = j == 0 || j == strati_;
        const float sinB = polo ? 0.0f : std::sin(b);
        const float r = raggio_ * sinB;
        return {r * std::sin(a), r * std::cos(a), raggio_ * std::cos(b),
                std::sin(a) * sinB, std::cos(a) * sinB, std::cos(b)};
    }

private:
    float raggio_;
    int fette_, strati_;
};

}  // namespace

std::vector<VerticeSfera> TriangoliSfera(float raggio, int fette, int strati)
{
    std::vector<VerticeSfera> v;
    // Also keeps zero out of the divisions in Griglia.
    if (fette < 3 || strati < 2)
        return v;
    const Griglia g(raggio, fette, strati);
    for (int j = 0; j < strati; ++j) {
        for (int i = 0; i < fette; ++i) {
            const VerticeSfera a = g.Punto(i, j), b = g.Punto(i + 1, j);
            const VerticeSfera c = g.Punto(i, j + 1), d = g.Punto(i + 1, j + 1);
            // At the top pole a and b coincide, at the bottom one c and d, so each cap takes one
            // triangle per slice. With 8 slices and 4 stacks that makes 8 * 6 = 48 triangles, 144
            // vertices.
            if (j > 0)
                v.insert(v.end(), {a, c, b});
            if (j < strati - 1)
                v.insert(v.end(), {b, c, d});
        }
    }
    return v;
}

std::vector<GestioneMuri::VerticeFaccia> TriangoliSfere(const std::vector<SferaNodo>& sfere, float raggio, int fette, int strati)
{
    const std::vector<VerticeSfera> sfera = TriangoliSfera(raggio, fette, strati);
    std::vector<GestioneMuri::VerticeFaccia> v;
    v.reserve(sfere.size() * sfera.size());
    for (const SferaNodo& s : sfere) {
        const auto [x, y, z] = s.centro;
        const auto [r, g, b, a] = s.colore;
        // Moving the sphere leaves the normals unchanged.
        for (const VerticeSfera& p : sfera)
            v.push_back({x + p.x, y + p.y, z + p.z, p.nx, p.ny, p.nz, r, g, b, a});
    }
    return v;
}

}  // namespace cadgl
