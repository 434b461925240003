/*
 * Reduces one load item of a panel to the line loads that a single pier carries.
 * CaricoElementareMaschio reads the item's texts, finds its base load by numeric key and copies
 * the five parameters into a local block, so the shared base load stays unchanged.
 * RipartisciCarico overwrites that block with the pier's values, placed by load type, and the
 * caller then applies the item's own factors. Bad input leaves as an exception, so no partial
 * result is returned.
 */
#include "verticalloads/ripartiscicarico.h"

#include "model/carichi.h"
#include "model/globals.h"
#include "model/nodi.h"
#include "model/quote.h"
#include "resultfiles/passorifiutato.h"
#include "textio/numbers.h"
#include "verticalloads/geometriamaschi.h"

#include <cmath>
#include <optional>

namespace Analisi {
namespace {

enum TipoCarico : int16_t { Verticale = 0, Momento = 1, Ortogonale = 2, Solaio = 3 };

const Cpannello& PannelloIn(int16_t quota, int16_t pannello)
{
    return *globals::Required(globals::QuoteEdificio).Item(quota)->Muro->Item(pannello);
}

// Resultant of the trapezoid p1 at p2, p3 at p4 (fractions of L) spread over the whole
// panel length L, cm.
double CaricoMedio(const ParametriCarico& p, float L)
{
    // L cancels out, so the result is the loaded fraction times the mean intensity: p1 = 100 at p2
    // = 0 and p3 = 200 at p4 = 0.5 give 0.5 * 150 = 75. The caller must refuse L = 0 first, or
    // this becomes 0 / 0.
    return std::fabs(double(p.p2) - double(p.p4)) * ((double(p.p1) + double(p.p3)) / 2 * L) / L;
}

float LunghezzaPannello(const Cpannello& pannello)
{
    const Cnodi& nodi = globals::Required(globals::NodiEdificio);
    const Cnodo& I = *nodi.Item(pannello.ini);
    const Cnodo& J = *nodi.Item(pannello.fin);
    return DistanzaPunti(I.X, J.X, I.Y, J.Y);
}

}  // namespace

void RipartisciCarico(int16_t quota, int16_t pannello, int16_t maschio, int16_t tipo,
                      int16_t buco, ParametriCarico& p)
{
    if (tipo < Verticale || tipo > Solaio)
        return;
    const Cpannello& panel = PannelloIn(quota, pannello);
    float valore = p.p1;  // type 2 is neither integrated nor divided by the length
    if (tipo != Ortogonale) {
        const float L = LunghezzaPannello(panel);
        if (L == 0)
            throw PassoRifiutato("Pannello di lunghezza nulla: " + panel.IDCHIAVE);
        const double q = CaricoMedio(p, L);
        valore = static_cast<float>(tipo == Solaio ? q / 10000 : q);  // daN/m² to daN/cm²
    }
    if (buco != 0) {
        const double Lp = panel.MaschioPannello->Item(maschio)->Lunghezza();
        if (Lp == 0)
            throw PassoRifiutato("Maschio di lunghezza nulla: pannello " + panel.IDCHIAVE);
        // With BucoB = 100 and Lp = 200 the factor is (50 + 200) / 200 = 1.25, so 75 becomes 93.75
        // per cm of pier.
        valore = static_cast<float>((double(panel.BucoB) / 2 + Lp) * valore / Lp);
    }
    // Saved before the reset below wipes it; types 0 and 3 hand it back in p2, the others drop it.
    const float eccentricita = p.p5;
    p = ParametriCarico{};
    switch (tipo) {
    case Verticale:
    case Solaio:
        p.p1 = valore;
        p.p2 = eccentricita;
        break;
    case Momento:
        p.p3 = valore;
        break;
    default:
        p.p4 = valore;
        break;
    }
}

const Ccarico* CaricoBaseDi(std::string_view TipoCarico)
{
    const std::optional<double> chiave = textio::ParseNumber(TipoCarico);
    if (!chiave)
        return nullptr;
    const Ccarico* trovato = nullptr;
    // The loop runs to the end on purpose of the result: with duplicate keys a later load replaces
    // an earlier match.
    for (const auto& carico : globals::Required(globals::CarichiBase))
        if (double(carico->IDCHIAVE) == *chiave)
            trovato = carico.get();
    return trovato;
}

CaricoElementare CaricoElementareMaschio(int16_t quota, int16_t pannello, int16_t maschio,
                                         int16_t K, int16_t elemento, int16_t buco)
{
    Cpannello& panel = *globals::Required(globals::QuoteEdificio).Item(quota)->Muro->Item(pannello);
    const CaricoAsta& voce = *panel.Carico(K)->Item(elemento);
    const float incidenza = textio::TextToSingle(voce.IncidenzaSolaio);
    const Ccarico* base = CaricoBaseDi(voce.TipoCarico);
    if (!base)
        throw PassoRifiutato("Carico base inesistente: " + voce.TipoCarico);
    ParametriCarico p{base->p1, base->p2, base->p3, base->p4, base->p5};
    RipartisciCarico(quota, pannello, maschio, base->Tipo, buco, p);
    const double segno = textio::TextToSingle(voce.Ecc);
    // IncidenzaSolaio scales the vertical load only; the moment and the out-of-plane load pass
    // unscaled. Ecc multiplies the base eccentricity, so -1 with 5 cm gives -5.
    return {static_cast<float>(double(p.p1) * incidenza), p.p3, p.p4,
            static_cast<float>(segno * p.p2)};
}

}  // namespace Analisi
