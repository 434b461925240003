// The design spectra of the ultimate and damage limit states, and the spectral set-up that
// opens every seismic run.
#pragma once

#include <cstdint>
#include <optional>

namespace Analisi {

// Completes the spectral fields of globals::ParametriSismici: under the 2008 code S = St · Ss,
// under the 2005 code ag from the zone and S, TB, TC, TD from the soil. A seismic input that
// gives no action (an unknown code edition, zone, soil or importance, a zero site value, a
// zero behaviour factor or corner period) is refused with a message, the record unchanged;
// the result says whether the step completed.
bool CreaSpettroRisposta();

// Ordinates in m/s² at the period T (s), with ag (m/s²), S and q as passed and every other
// value read from globals::ParametriSismici. nullopt for a negative period, an unknown code
// edition, or parameters that leave the ordinate undefined (a zero q or corner period, an
// unknown importance under the 2005 code). Under the 2005 code both spectra start from
// γI · ag · S, γI of the importance category; under the 2008 code the importance is in the
// return period. The damage spectrum ignores q, and under the 2008 code also ag and S.
std::optional<double> SpettroSLU(float ag, float S, float T, float q);
std::optional<double> SpettroSLD(float ag, float S, float T, float q);

// Tables of the 2005 code: ag (m/s²) of the zone 0..3, S of the soil 0..4 and the importance
// factor γI of the category 0..2 (I, II, III: 1.4, 1.2, 1.0).
std::optional<float> AccelerazioneZona(int16_t zona);
std::optional<float> FattoreSuolo2005(int16_t suolo);
std::optional<double> FattoreImportanza(int16_t importanza);

// The amplitude both spectra of the 2005 code start from, γI · ag · S, with its factors: γI of
// the importance category, ag (m/s²) and S as passed; nullopt for an unknown category.
struct Ampiezza2005 {
    double gammaI;
    float ag, S;
    double Valore() const { return gammaI * ag * S; }
};
std::optional<Ampiezza2005> AmpiezzaSpettro2005(int16_t importanza, float ag, float S);

}  // namespace Analisi
