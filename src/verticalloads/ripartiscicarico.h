// The share of one applied load that a pier of the panel carries: the load's resultant is
// spread over the whole panel length, and a pier beside the opening also takes half of it
// over the opening.
#pragma once

#include <cstdint>
#include <string_view>

struct Ccarico;

namespace Analisi {

// The five parameters of a base load, overwritten with the results:
// p1 vertical line load (types 0 and 3; type 3 per cm of floor width), p2 its
// eccentricity, p3 distributed moment (type 1), p4 out-of-plane load (type 2), p5 = 0.
struct ParametriCarico {
    float p1 = 0;
    float p2 = 0;
    float p3 = 0;
    float p4 = 0;
    float p5 = 0;
};

// Storey, panel and pier are 1-based positions; `buco` not 0 scales the value by
// (BucoB / 2 + Lp) / Lp with Lp the pier's length. A type outside 0..3 leaves `p` as it
// is. Throws PassoRifiutato for a panel of length 0 (types 0, 1, 3) or, with `buco`, a pier
// of length 0.
void RipartisciCarico(int16_t quota, int16_t pannello, int16_t maschio, int16_t tipo,
                      int16_t buco, ParametriCarico& p);

// One load item reduced to one pier: line loads per cm of pier.
struct CaricoElementare {
    float N = 0;       // vertical, times the item's IncidenzaSolaio, daN/cm
    float M = 0;       // distributed moment
    float QOrtog = 0;  // out-of-plane, daN/cm²
    float Ecc = 0;     // signed eccentricity of N, cm
};

// The last base load of globals::CarichiBase whose IDCHIAVE equals the number written in
// `TipoCarico`; nullptr when the text is no number or no base load has that key.
const Ccarico* CaricoBaseDi(std::string_view TipoCarico);

// Item `elemento` of the panel's list Carico<K> (K = 1..8) reduced to pier `maschio`.
// Throws PassoRifiutato when no base load carries the item's key, textio::ConversionError
// when IncidenzaSolaio or Ecc is no number.
CaricoElementare CaricoElementareMaschio(int16_t quota, int16_t pannello, int16_t maschio,
                                         int16_t K, int16_t elemento, int16_t buco);

}  // namespace Analisi
