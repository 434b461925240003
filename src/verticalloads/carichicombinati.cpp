/*
 * Sums the line loads of one panel case by case, then adds each case to the result weighted by the
 * condition's multiplier. RipartisciCarico turns a base load's five parameters into line loads, of
 * which p1, p3 and p4 are read here as vertical load, moment and orthogonal load.
 */
#include "verticalloads/carichicombinati.h"

#include "model/carichi.h"
#include "model/carichicasi.h"
#include "model/condizioni.h"
#include "model/globals.h"
#include "model/quote.h"
#include "textio/numbers.h"
#include "verticalloads/coefficienticasi.h"
#include "verticalloads/ripartiscicarico.h"

namespace Analisi {
namespace {

// Each product and sum is rounded to single precision.
float Somma(float a, double b) { return static_cast<float>(double(a) + b); }

}  // namespace

CarichiCombinati CarichiCombinatiPannello(int16_t quota, int16_t pannello, int16_t condizione)
{
    Cpannello& panel = *globals::Required(globals::QuoteEdificio).Item(quota)->Muro->Item(pannello);
    const auto coefficienti =
        Coefficienti(*globals::Required(globals::CondizioniCarico).Item(condizione));
    const CCarichi& carichiBase = globals::Required(globals::CarichiBase);
    CarichiCombinati risultato;
    for (int16_t K = 1; K <= NumeroCasiCarico; ++K) {
        float SV = 0;
        float SM = 0;
        float SQ = 0;
        for (const auto& voce : *panel.Carico(K)) {
            const Ccarico& base = *carichiBase.Item(voce->TipoCarico);
            // A local copy, because RipartisciCarico leaves its results in the parameters and
            // several items may name the same base load.
            ParametriCarico p{base.p1, base.p2, base.p3, base.p4, base.p5};
            RipartisciCarico(quota, pannello, 1, base.Tipo, 0, p);
            const float incidenza = textio::TextToSingle(voce->IncidenzaSolaio);
            // Only the vertical load is multiplied by the item's width: p1 = 0.05 with an
            // incidenza of 200 adds 10 to SV.
            SV = Somma(SV, static_cast<float>(double(p.p1) * incidenza));
            SM = Somma(SM, p.p3);
            SQ = Somma(SQ, p.p4);
        }
        // Case K = 1 is index 0. With C = 1.5 and SV = 10 the case adds 15 to Verticale.
        const double C = coefficienti[static_cast<std::size_t>(K - 1)];
        risultato.Verticale = Somma(risultato.Verticale, static_cast<float>(C * SV));
        risultato.Momento = Somma(risultato.Momento, static_cast<float>(C * SM));
        risultato.Ortogonale = Somma(risultato.Ortogonale, static_cast<float>(C * SQ));
    }
    return risultato;
}

}  // namespace Analisi
