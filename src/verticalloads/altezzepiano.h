// Heights of a storey as the piers see them, shared by the derivation, its checks and the
// verification so that the stored slenderness and the one checked are the same number.
#pragma once

#include <cstdint>

namespace Analisi {

// H, cm: Quota of storey i (1-based) less Quota of storey i - 1; storey 1 its own Quota.
// Taken in 32 bits so that a caller can test the 16-bit range.
int32_t AltezzaPiano(int32_t quota);

// h0 = H - SpesSolaio of storey i, cm.
float AltezzaNetta(int32_t quota);

// lambda = h0 / t.
float Snellezza(float altezzaNetta, int16_t spessore);

}  // namespace Analisi
