#include "verticalloads/geometriamaschi.h"

#include "model/globals.h"
#include "model/nodi.h"
#include "model/pannelli.h"
#include "textio/numbers.h"

#include <cmath>

namespace Analisi {
namespace {

// The point at distance d from node I along the axis, towards node J. The angle alone does
// not give the direction (it lies in (-pi/2, pi/2]), so the order of the end coordinates
// picks the signs. Coincident ends have no direction: the point is node I.
PuntoAsse PuntoSullAsse(const Cnodo& I, const Cnodo& J, float alfa, double d)
{
    const double dx = d * std::cos(double(alfa));
    const double dy = d * std::sin(double(alfa));
    double sx = 0;
    double sy = 0;
    if (I.X < J.X) {
        sx = 1;
        sy = 1;
    } else if (I.X > J.X) {
        sx = -1;
        sy = -1;
    } else if (I.Y != J.Y) {
        sx = 1;
        sy = I.Y < J.Y ? 1 : -1;
    }
    return {static_cast<float>(double(I.X) + sx * dx), static_cast<float>(double(I.Y) + sy * dy)};
}

float Distanza(const PuntoAsse& a, const PuntoAsse& b) { return DistanzaPunti(a.X, b.X, a.Y, b.Y); }

}  // namespace

float DistanzaPunti(float x1, float x2, float y1, float y2)
{
    const double dx = double(x1) - double(x2);
    const double dy = double(y1) - double(y2);
    return static_cast<float>(std::sqrt(dx * dx + dy * dy));
}

GeometriaPannello CalcolaGeometria(const Cpannello& pannello)
{
    const Cnodi& nodi = globals::Required(globals::NodiEdificio);
    const Cnodo& I = *nodi.Item(pannello.ini);
    const Cnodo& J = *nodi.Item(pannello.fin);
    const PuntoAsse pI{I.X, I.Y};
    const PuntoAsse pJ{J.X, J.Y};
    const double t = pannello.spessore;

    GeometriaPannello geometria;
    if (pannello.BucoL == 0) {
        const float Lp = Distanza(pI, pJ);
        geometria.Maschi.push_back({pI, pJ, Lp, t * textio::RoundToInt32(Lp)});
        return geometria;
    }
    geometria.ConApertura = true;
    const float alfa = pannello.alfa();
    const PuntoAsse primo = PuntoSullAsse(I, J, alfa, pannello.BucoL);
    const PuntoAsse secondo = PuntoSullAsse(I, J, alfa, double(pannello.BucoB) + pannello.BucoL);
    // The first pier's area takes the unrounded length, the second the rounded one as a
    // product of whole numbers, taken in double so that a pier the checks refuse as too long
    // cannot overflow it.
    const float Lp1 = Distanza(pI, primo);
    const float Lp2 = Distanza(secondo, pJ);
    geometria.Maschi.push_back({pI, primo, Lp1, t * double(Lp1)});
    geometria.Maschi.push_back(
        {secondo, pJ, Lp2, double(int32_t(pannello.spessore)) * double(textio::RoundToInt32(Lp2))});
    return geometria;
}

}  // namespace Analisi
