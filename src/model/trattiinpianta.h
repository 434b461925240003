// Places and spans in plan, and when two of them are one: ends closer than half a centimetre
// stand at one place (a length the pier rule rounds to 0), and a span lying along another one
// over a stretch is the same wall drawn twice.
#pragma once

#include <utility>

namespace cad {

// A node's place in plan, (X, Y) in cm, compared as floats: +0 and -0 are one place.
using PuntoInPianta = std::pair<float, float>;

// The places of a panel's two ends, the lesser first.
using TrattoInPianta = std::pair<PuntoInPianta, PuntoInPianta>;

// Two places closer than this, cm, straight-line distance, are one place.
inline constexpr double DistanzaStessoPunto = 0.5;

bool StessoPunto(const PuntoInPianta& a, const PuntoInPianta& b);

// Each end of one at one place with an end of the other, in either order.
bool StessiPunti(const TrattoInPianta& a, const TrattoInPianta& b);

// One of the two lies along the other: each of its ends closer than DistanzaStessoPunto to the
// other's line, and the stretch they share on that line longer than DistanzaStessoPunto. Spans
// that meet at a point (a corner, a T, a wall continued on its line) or leave a gap do not; nor
// does a span with an end at that distance from the line or farther.
bool Sovrapposti(const TrattoInPianta& a, const TrattoInPianta& b);

enum class Coincidenza { Nessuna, StessiPunti, Sovrapposti };

// StessiPunti before Sovrapposti.
Coincidenza Confronta(const TrattoInPianta& a, const TrattoInPianta& b);

}  // namespace cad
