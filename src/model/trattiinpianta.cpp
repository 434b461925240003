/*
 * Decides whether two wall spans in plan are one wall drawn twice. Confronta asks first whether
 * their ends match and then whether one lies along the other, which Lungo tests in one direction
 * at a time. The limits are strict: ends exactly 0.5 cm apart are two places.
 */
#include "model/trattiinpianta.h"

#include <algorithm>
#include <cmath>

namespace cad {

namespace {

// `x` lies along `y`. In double: coordinates reach 1e9 cm.
bool Lungo(const TrattoInPianta& x, const TrattoInPianta& y)
{
    const double ax = y.first.first, ay = y.first.second;
    const double ux = y.second.first - ax, uy = y.second.second - ay;
    const double L = std::hypot(ux, uy);
    // The shared stretch is no longer than `y`; a shorter `y` has no line to speak of.
    if (!(L > DistanzaStessoPunto))
        return false;
    // The cross product divided by L is the distance of p from the endless line through y.
    const auto dallaLinea = [&](const PuntoInPianta& p) {
        return std::fabs(ux * (p.second - ay) - uy * (p.first - ax)) / L;
    };
    const auto lungoLaLinea = [&](const PuntoInPianta& p) { return (ux * (p.first - ax) + uy * (p.second - ay)) / L; };
    if (!(dallaLinea(x.first) < DistanzaStessoPunto && dallaLinea(x.second) < DistanzaStessoPunto))
        return false;
    const double t1 = lungoLaLinea(x.first), t2 = lungoLaLinea(x.second);
    // Clips x to the stretch 0..L of y. With L = 100 and x from 80 to 150 the shared part is 100 -
    // 80 = 20; a gap gives a negative number.
    return std::min(L, std::max(t1, t2)) - std::max(0.0, std::min(t1, t2)) > DistanzaStessoPunto;
}

}  // namespace

bool StessoPunto(const PuntoInPianta& a, const PuntoInPianta& b)
{
    return std::hypot(double(a.first) - b.first, double(a.second) - b.second) < DistanzaStessoPunto;
}

bool StessiPunti(const TrattoInPianta& a, const TrattoInPianta& b)
{
    return (StessoPunto(a.first, b.first) && StessoPunto(a.second, b.second)) ||
           (StessoPunto(a.first, b.second) && StessoPunto(a.second, b.first));
}

// Both directions are needed: a long span's ends can be far from the line of a short, slightly
// tilted one that lies along it.
bool Sovrapposti(const TrattoInPianta& a, const TrattoInPianta& b) { return Lungo(a, b) || Lungo(b, a); }

Coincidenza Confronta(const TrattoInPianta& a, const TrattoInPianta& b)
{
    if (StessiPunti(a, b))
        return Coincidenza::StessiPunti;
    return Sovrapposti(a, b) ? Coincidenza::Sovrapposti : Coincidenza::Nessuna;
}

}  // namespace cad
