// The weights of a pier: its own masonry, the spandrel and sill beside the opening, the
// ring beam above it, and the seismic weights derived from them and its applied loads.
#pragma once

#include <cstdint>

struct Cmateriale;
struct Csisma;

namespace Analisi {

struct SommeCasi;

// Self weights in daN, negative (downwards).
struct PesiMaschio {
    float Wp = 0;  // the pier: L h0 t gamma
    float Ws = 0;  // half the spandrel above the opening
    float Wv = 0;  // half the sill below the opening
    float Wc = 0;  // the ring beam over the pier's length

    // Each weight times a condition's multiplier of case A.
    PesiMaschio Per(float coeffA) const;
};

// The opening sizes are taken as stored, whatever BucoL says; the ring beam is spread as a
// uniform line load with the opening factor when the panel has other than one pier.
PesiMaschio CalcolaPesiMaschio(int16_t quota, int16_t pannello, int16_t maschio,
                               const Cmateriale& materiale);

// Masses (weights / 9.81, same sign) for the seismic steps.
struct PesiSismici {
    float WMaschio = 0;       // for the out-of-plane check; 0 in a static project
    float WSismaSLU = 0;      // sum of the case masses times SluA..SluH
    float WVertSismaSLU = 0;  // sum of the case masses
};

// The self-weight mass of the pier times SluA: the pier's entry in the register that
// WMaschio of the piers below reads.
float VoceRegistro(const PesiMaschio& pesi, const Csisma& sisma);

// `registro` is this pier's own entry, `registroSopra` its share of the entries of the piers
// of the panels above that join the same two nodes (0 on the top storey and under no panel);
// WMaschio takes the pier's own self-weight mass once:
// WSismaSLU - registro + registro / 2 + registroSopra / 2.
PesiSismici CalcolaPesiSismici(const SommeCasi& casi, const PesiMaschio& pesi, const Csisma& sisma,
                               float registro, float registroSopra);

}  // namespace Analisi
