// Wall lines over the storeys.
#include "modal/lineesetti.h"

#include "model/globals.h"
#include "model/quote.h"
#include "textio/numbers.h"

#include <string>

namespace Analisi {
namespace {

// Node keys are compared as numbers ("07" is node 7).
double Chiave(const std::string& testo) { return textio::TextToDouble(testo); }

bool NellaLinea(const Cpannello& q, double ini, double fin)
{
    const double qi = Chiave(q.ini), qf = Chiave(q.fin);
    return qi == ini && (qf == fin || qf == ini);
}

// Adds the walls of panel `pannello` (position in Muro) of storey `quota` to `piano`.
void AggiungiSetti(const Cquota& quota, int16_t pannello, PianoLinea& piano)
{
    for (int32_t w = 1; w <= quota.Setto->Count(); ++w) {
        const CSetto& setto = *quota.Setto->Item(w);
        if (setto.Muro != pannello)
            continue;
        piano.setti.push_back(static_cast<int16_t>(w));
        piano.KLineaX += setto.Kx;
        piano.KLineaY += setto.Ky;
        piano.pannello = pannello;
    }
}

LineaSetti Linea(const CQuote& quote, int16_t p1)
{
    const Cpannello& primo = *quote.Item(1)->Muro->Item(p1);
    LineaSetti linea;
    linea.alfa = primo.alfa();
    linea.piani.resize(static_cast<std::size_t>(quote.Count()));
    AggiungiSetti(*quote.Item(1), p1, linea.piani[0]);
    const double ini = Chiave(primo.ini), fin = Chiave(primo.fin);
    for (int32_t s = 2; s <= quote.Count(); ++s) {
        const Cquota& quota = *quote.Item(s);
        for (int32_t q = 1; q <= quota.Muro->Count(); ++q)
            if (NellaLinea(*quota.Muro->Item(q), ini, fin))
                AggiungiSetti(quota, static_cast<int16_t>(q), linea.piani[s - 1]);
    }
    return linea;
}

}  // namespace

std::vector<LineaSetti> CostruisciLineeSetti()
{
    const CQuote& quote = globals::Required(globals::QuoteEdificio);
    std::vector<LineaSetti> linee;
    if (quote.Count() == 0)
        return linee;
    for (int32_t p1 = 1; p1 <= quote.Item(1)->Muro->Count(); ++p1)
        linee.push_back(Linea(quote, static_cast<int16_t>(p1)));
    return linee;
}

}  // namespace Analisi
