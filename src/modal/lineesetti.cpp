// Wall lines over the storeys.
#include "modal/lineesetti.h"

#include "modal/pannelliperestremi.h"
#include "model/globals.h"
#include "model/quote.h"
#include "textio/numbers.h"

#include <string>
#include <utility>
#include <vector>

namespace Analisi {
namespace {

// One storey as the lines see it, read once: node keys as numbers ("07" is node 7) and the
// walls of every panel in collection order.
struct PianoEdificio {
    std::vector<std::pair<double, double>> pannelli;  // ends of panel q at q - 1
    std::vector<std::vector<int16_t>> settiDi;        // positions in Setto of panel q's walls
    const Cquota* quota;
};

double Chiave(const std::string& testo) { return textio::TextToDouble(testo); }

PianoEdificio Leggi(const Cquota& quota)
{
    PianoEdificio p{{}, std::vector<std::vector<int16_t>>(quota.Muro->Count() + 1), &quota};
    for (const auto& pannello : *quota.Muro)
        p.pannelli.push_back({Chiave(pannello->ini), Chiave(pannello->fin)});
    for (int32_t w = 1; w <= quota.Setto->Count(); ++w) {
        const int16_t muro = quota.Setto->Item(w)->Muro;
        if (muro >= 1 && muro <= quota.Muro->Count())
            p.settiDi[muro].push_back(static_cast<int16_t>(w));
    }
    return p;
}

// Adds the walls of panel `pannello` (position in Muro) of the storey to `piano`.
void AggiungiSetti(const PianoEdificio& p, int16_t pannello, PianoLinea& piano)
{
    for (int16_t w : p.settiDi[pannello]) {
        const CSetto& setto = *p.quota->Setto->Item(w);
        piano.setti.push_back(w);
        piano.KLineaX += setto.Kx;
        piano.KLineaY += setto.Ky;
        piano.pannello = pannello;
    }
}

LineaSetti Linea(const std::vector<PianoEdificio>& piani, const std::vector<PannelliPerEstremi>& estremi,
                 int16_t p1)
{
    LineaSetti linea;
    linea.alfa = piani[0].quota->Muro->Item(p1)->alfa();
    linea.piani.resize(piani.size());
    AggiungiSetti(piani[0], p1, linea.piani[0]);
    const auto [ini, fin] = piani[0].pannelli[p1 - 1];
    for (std::size_t s = 1; s < piani.size(); ++s)
        for (const int16_t q : estremi[s].Linea(ini, fin))
            AggiungiSetti(piani[s], q, linea.piani[s]);
    return linea;
}

}  // namespace

std::vector<LineaSetti> CostruisciLineeSetti()
{
    std::vector<PianoEdificio> piani;
    for (const auto& quota : globals::Required(globals::QuoteEdificio))
        piani.push_back(Leggi(*quota));
    std::vector<LineaSetti> linee;
    if (piani.empty())
        return linee;
    std::vector<PannelliPerEstremi> estremi;
    for (const PianoEdificio& piano : piani)
        estremi.emplace_back(piano.pannelli);
    for (std::size_t p1 = 1; p1 <= piani[0].pannelli.size(); ++p1)
        linee.push_back(Linea(piani, estremi, static_cast<int16_t>(p1)));
    return linee;
}

}  // namespace Analisi
