/*
 * Keeps the running blend multiplied by its coverage, so a new layer costs one weighted sum per
 * channel, and divides the coverage out only when the colour is read.
 */
#include "view3d/strati.h"

#include <cmath>
#include <cstdint>

namespace GestioneMuri {

namespace {

uint8_t Byte(double v) { return static_cast<uint8_t>(std::lround(std::fmin(std::fmax(v, 0.0), 255.0))); }

}  // namespace

void StratiColore::Sopra(const cadgl::ColoreRGBA& colore)
{
    // dst' = c a + dst (1 - a): the layers below keep (1 - a) of their share.
    const double a = colore.a / 255.0;
    const double c[3] = {double(colore.r), double(colore.g), double(colore.b)};
    for (int k = 0; k < 3; ++k)
        premoltiplicato_[k] = c[k] * a + premoltiplicato_[k] * (1 - a);
    alpha_ = a + alpha_ * (1 - a);
}

cadgl::ColoreRGBA StratiColore::Colore() const
{
    // Guards the divisions below: coverage is still 0 when no layer came in, or only layers of
    // alpha 0.
    if (alpha_ <= 0)
        return {0, 0, 0, 0};
    return {Byte(premoltiplicato_[0] / alpha_), Byte(premoltiplicato_[1] / alpha_), Byte(premoltiplicato_[2] / alpha_),
            Byte(alpha_ * 255)};
}

}  // namespace GestioneMuri
