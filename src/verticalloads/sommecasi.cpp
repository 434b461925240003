/*
 * Sums a pier's load items into force, eccentric moment and out-of-plane moment per load case,
 * then weights the cases with the multipliers of a condition. The sums do not depend on the
 * condition, so they can be computed once per pier and combined many times.
 */
#include "verticalloads/sommecasi.h"

#include "model/maschi.h"
#include "textio/numbers.h"

namespace Analisi {
namespace {

float Piu(float a, double b) { return static_cast<float>(double(a) + b); }

}  // namespace

SommeCasi CalcolaSommeCasi(const CMaschio& maschio, float altezzaNetta)
{
    using textio::TextToSingle;
    const double L = maschio.Lunghezza();
    const double h0 = altezzaNetta;
    SommeCasi casi;
    for (std::size_t x = 0; x < NumeroCasiCarico; ++x) {
        for (const auto& voce : *maschio.Carico(static_cast<int16_t>(x + 1))) {
            const double N = TextToSingle(voce->N);
            const double M = TextToSingle(voce->M);
            casi.N[x] = Piu(casi.N[x], N * L);
            // With N = 10, L = 100, Ecc = 5 and M = 2 the item adds 5 * 1000 + 2 * 100 = 5200.
            casi.NE[x] = Piu(casi.NE[x], double(TextToSingle(voce->Ecc)) * (N * L) + M * L);
            casi.MO[x] = Piu(casi.MO[x], h0 * h0 * (double(TextToSingle(voce->QOrtog)) * L) / 8);
            // Overwritten at each item, so the value left belongs to the last case that has items.
            casi.d2 = casi.N[x] != 0 ? static_cast<float>(double(casi.NE[x]) / casi.N[x]) : 0;
        }
    }
    return casi;
}

SommeCondizione Combina(const SommeCasi& casi, const std::array<float, NumeroCasiCarico>& coefficienti)
{
    double N2 = 0;
    double NE = 0;
    double MO = 0;
    for (std::size_t x = 0; x < NumeroCasiCarico; ++x) {
        N2 += double(coefficienti[x]) * casi.N[x];
        NE += double(coefficienti[x]) * casi.NE[x];
        MO += double(coefficienti[x]) * casi.MO[x];
    }
    return {static_cast<float>(N2), static_cast<float>(NE), static_cast<float>(MO)};
}

}  // namespace Analisi
