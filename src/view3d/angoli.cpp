#include "view3d/angoli.h"

#include <cmath>

namespace cadgl {

double AngoloVettore(double dx, double dy)
{
    if (dx == 0)
        return dy > 0 ? 90.0 : 270.0;
    if (dy == 0)
        return dx > 0 ? 0.0 : 180.0;
    const double a = std::atan(std::fabs(dy) / std::fabs(dx)) * 180.0 / 3.141592654;
    if (dx > 0)
        return dy > 0 ? a : 360.0 - a;
    return dy > 0 ? 180.0 - a : 180.0 + a;
}

float ValoreMassimo(float a, float b) { return a > b ? a : b; }

float ValoreMinimo(float a, float b) { return a < b ? a : b; }

}  // namespace cadgl
