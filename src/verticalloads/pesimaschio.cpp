/*
 * Works out what a pier weighs and the masses the seismic steps take from it. CalcolaPesiMaschio
 * gives the unfactored weights, with the ring beam passed through the load-sharing routine.
 * VoceRegistro turns them into a register entry, and CalcolaPesiSismici adds them to the case
 * loads and then uses the entries to move half of the self-weight mass between storeys. Weights
 * and masses keep the negative sign throughout.
 */
#include "verticalloads/pesimaschio.h"

#include "model/carichicasi.h"
#include "model/globals.h"
#include "model/materiali.h"
#include "model/quote.h"
#include "model/sisma.h"
#include "verticalloads/altezzepiano.h"
#include "verticalloads/coefficienticasi.h"
#include "verticalloads/ripartiscicarico.h"
#include "verticalloads/sommecasi.h"

namespace Analisi {
namespace {

constexpr double g = 9.81;  // m/s²

float Single(double value) { return static_cast<float>(value); }

// The ring beam's weight per cm of pier (daN/cm), spread by the load share.
float CordoloAlMetro(int16_t quota, int16_t pannello, int16_t maschio)
{
    const Cquota& piano = *globals::Required(globals::QuoteEdificio).Item(quota);
    const Cpannello& panel = *piano.Muro->Item(pannello);
    // Lengths go from cm to m, and 1 kN/m equals 1 daN/cm, so no further factor is needed: a 20 cm
    // slab, 25 kN/m³ and a 30 cm wall give -1.5.
    const float q = Single(-(double(piano.SpesSolaio) / 100 * piano.GammaCord)
                           * (double(panel.spessore) / 100));
    const int16_t buco = panel.MaschioPannello->Count() != 1 ? 1 : 0;
    ParametriCarico p{q, 0, q, 1, 0};
    RipartisciCarico(quota, pannello, maschio, 0, buco, p);
    return p.p1;
}

}  // namespace

PesiMaschio PesiMaschio::Per(float coeffA) const
{
    const double c = coeffA;
    return {Single(c * Wp), Single(c * Ws), Single(c * Wv), Single(c * Wc)};
}

PesiMaschio CalcolaPesiMaschio(int16_t quota, int16_t pannello, int16_t maschio,
                               const Cmateriale& materiale)
{
    const Cquota& piano = *globals::Required(globals::QuoteEdificio).Item(quota);
    const Cpannello& panel = *piano.Muro->Item(pannello);
    const double L = panel.MaschioPannello->Item(maschio)->Lunghezza();
    const double H = AltezzaPiano(quota);
    const double h0 = AltezzaNetta(quota);
    const double t = panel.spessore;
    const double gamma = materiale.PesoSpecifico;  // kN/m³; cm³ kN/m³ / 10000 gives daN
    const double B = panel.BucoB;
    // What is left of the storey height above the opening: 300 - 120 - 90 - 20 leaves 70 cm.
    const float hs = Single(H - panel.BucoH - panel.BucoHv - piano.SpesSolaio);  // spandrel
    PesiMaschio pesi;
    // For example 100 x 300 x 30 cm at 18 kN/m³ gives -1620 daN.
    pesi.Wp = Single(-(L * h0 * t * gamma) / 10000);
    // Halved because the pier on each side of the opening carries one half; the sill below is
    // split the same way.
    pesi.Ws = Single(-((t * hs * gamma * B) / 2) / 10000);
    pesi.Wv = Single(-((t * panel.BucoHv * gamma * B) / 2) / 10000);
    pesi.Wc = Single(L * CordoloAlMetro(quota, pannello, maschio));
    return pesi;
}

float VoceRegistro(const PesiMaschio& pesi, const Csisma& sisma)
{
    // Must use the same weights and the same SluA as case A in CalcolaPesiSismici, since WMaschio
    // subtracts this entry from that sum.
    return Single((double(pesi.Wp) + pesi.Ws + pesi.Wv + pesi.Wc) / g * sisma.SluA);
}

PesiSismici CalcolaPesiSismici(const SommeCasi& casi, const PesiMaschio& pesi, const Csisma& sisma,
                               float registro, float registroSopra)
{
    const auto slu = CoefficientiSlu(sisma);
    double WSismaSLU = 0;
    double WVertSismaSLU = 0;
    for (std::size_t x = 0; x < NumeroCasiCarico; ++x) {
        // Case A carries the pier's own unfactored weights too.
        const double forza = x == 0 ? double(casi.N[0]) + pesi.Wp + pesi.Ws + pesi.Wv + pesi.Wc
                                    : double(casi.N[x]);
        const double massa = forza / g;
        WSismaSLU += slu[x] * massa;
        WVertSismaSLU += massa;
    }
    PesiSismici pesiSismici{0, Single(WSismaSLU), Single(WVertSismaSLU)};
    // Half of the pier's own entry stays and half of the share from above comes in: -10 with
    // entries -4 and -6 gives -10 + 4 - 2 - 3 = -11.
    if (ProgettoSismico(sisma.Verifica))
        pesiSismici.WMaschio
            = Single(double(pesiSismici.WSismaSLU) - double(registro) + double(registro) / 2
                     + double(registroSopra) / 2);
    return pesiSismici;
}

}  // namespace Analisi
