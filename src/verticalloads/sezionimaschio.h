// The three checked sections of a pier in one load condition: axial forces and
// eccentricities at the top, mid-height and foot, and the limits of the masonry rules.
#pragma once

#include "verticalloads/pesimaschio.h"

#include <array>
#include <cstdint>

namespace Analisi {

// What reaches the pier in one condition; forces in daN, lengths in cm.
struct AzioniMaschio {
    bool UltimoPiano = false;
    float N1Sopra = 0;  // share of the foot forces of the piers above; 0 when none bears
    float d1 = 0;       // offset of the wall above
    float N2 = 0;       // the pier's applied loads, combined
    float NE = 0;       // their eccentric moment
    float MO = 0;       // mid-height moment of the out-of-plane loads
    PesiMaschio Pesi;   // self weights times the condition's multiplier of case A
    float h0 = 0;       // clear height
};

struct ValoriSezione {
    const char* Sezione = "";  // "Testa", "Mezzeria", "Piede"
    float N1 = 0;
    float es1 = 0;
    float es2 = 0;
    float es = 0;
    float Mv = 0;
    float ev = 0;
    float e1 = 0;
    float e2 = 0;
    float m = 0;  // 6 e / t, e = e1 at top and foot, e2 at mid-height
};

// Accidental eccentricity h0 / 200.
float EccentricitaAccidentale(float altezzaNetta);

// An eccentricity whose force is 0 is 0 when its moment is 0 too, else unbounded, which
// the limits then refuse.
std::array<ValoriSezione, 3> CalcolaSezioni(const AzioniMaschio& azioni, int16_t spessore);

// The title of the stop the section calls for, tested in this order: e1 above 0.33 t, e2
// above 0.33 t, lambda above 20; nullptr when it passes (a value equal to a limit passes).
const char* LimiteSuperato(const ValoriSezione& sezione, int16_t spessore, float lambda);

}  // namespace Analisi
