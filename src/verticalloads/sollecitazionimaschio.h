// The governing static load condition of each section of a pier: among its "STU" checks,
// the one with the largest axial force magnitude.
#pragma once

#include <cstdint>

namespace Analisi {

// The values of a section's governing check; all 0 (condition 0 too) when none governs.
struct SezioneGovernante {
    int16_t Cdc = 0;  // 1-based position of the load condition
    float ea = 0;
    float es = 0;
    float ev = 0;
    float e1 = 0;
    float e2 = 0;
    float Mfi = 0;
    float CoeffFi = 0;
    float Nd = 0;  // daN, compression negative
    float Nrd = 0;
    float Sigma = 0;  // -Nd / Area, daN/cm², compression positive; 0 for a pier of no area
};

struct Sollecitazioni {
    SezioneGovernante Testa;
    SezioneGovernante Mezzeria;
    SezioneGovernante Piede;
    float Snellezza = 0;  // the pier's, when the top has a governing check
};

// Storey, panel and pier are 1-based positions. A check governs its section when |Nd| is
// strictly above that of every earlier check there, so on equal forces the lower condition
// wins and Nd = 0 never governs; "SLU" and "SLD" checks and unknown sections are passed
// over. Throws textio::ConversionError on a check text that is no number.
Sollecitazioni SollecitazioniMaschio(int16_t quota, int16_t pannello, int16_t maschio);

}  // namespace Analisi
