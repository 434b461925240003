// Out-of-plane check: inertia of the wall's own weight plus the vertical load at half the
// largest eccentricity, against the bending resistance of the strip. Forces per metre of
// wall: daN/m² for Pa, daN·m for moments, daN for Nd.
#include "seismic/verificasismaortogonale.h"

#include "model/cdcmaschi.h"
#include "model/globals.h"
#include "model/maschi.h"
#include "model/materiali.h"
#include "model/quote.h"
#include "model/sisma.h"
#include "resultfiles/percorsorisultati.h"
#include "resultfiles/suffissi.h"
#include "seismic/accessomodello.h"
#include "seismic/gravita.h"
#include "seismic/passosismico.h"
#include "seismic/spettri.h"
#include "textio/recordwriter.h"
#include "verticalloads/altezzepiano.h"
#include "verticalloads/materialepannello.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace Analisi {
namespace {

// The site and the building, the same for every pier.
struct Azione {
    double ag = 0, S = 0, gammaI = 0, qa = 0;
    double H = 0;  // level of the top storey, cm
};

Azione AzioneSismica(const CQuote& quote)
{
    const Csisma& s = globals::Required(globals::ParametriSismici);
    Azione a;
    if (s.Decreto == 0) {
        a.ag = AccelerazioneZona(s.Zona).value_or(0);
        a.S = FattoreSuolo2005(s.Suolo).value_or(0);
    } else if (s.Decreto == 1) {
        a.ag = s.ag;
        a.S = s.S;
    }
    constexpr double gammaI[] = {1.4, 1.2, 1.0};
    if (s.Importanza >= 0 && s.Importanza <= 2)
        a.gammaI = gammaI[s.Importanza];
    a.qa = s.Decreto == 1 ? 3.0 : 2.0;
    a.H = quote.Item(quote.Count())->Quota;
    return a;
}

const std::string Passo = "Impossibile eseguire la verifica per sisma ortogonale: ";

double PesoMaschio(const CMaschio& maschio, const PannelloInQuota& c)
{
    return Valore(VerificaRichiesta(maschio, Passo, c).WMaschio) * g;
}

// Weight of the panels from the same start node to the same end node in the storeys above.
double PesoColonna(const CQuote& quote, int32_t i, const Cpannello& pannello)
{
    double W = 0;
    for (int32_t s = i + 1; s <= quote.Count(); ++s) {
        const Cquota& sopra = *quote.Item(s);
        for (const auto& J : *sopra.Muro)
            if (J->ini == pannello.ini && J->fin == pannello.fin)
                for (const auto& maschio : *J->MaschioPannello)
                    W += PesoMaschio(*maschio, {sopra, s, *J});
    }
    return W;
}

// Half the largest e1 over every check record of the pier, cm.
double Eccentricita(const CMaschio& maschio)
{
    double e = 0;
    for (const auto& verifica : *maschio.CdcMaschio)
        e = std::max(e, static_cast<double>(static_cast<float>(Valore(verifica->e1) / 2)));
    return e;
}

void VerificaMaschio(const CQuote& quote, const Azione& a, const PannelloInQuota& c, int32_t j,
                     int32_t k, textio::RecordWriter& righe)
{
    const CMaschio& maschio = *c.pannello.MaschioPannello->Item(k);
    const double L = maschio.Lunghezza(), t = maschio.spessore();
    const double h = AltezzaPiano(c.posizione);
    const double Za = h / 2 + (c.quota.Quota - h);
    const Cmateriale* m = MaterialeDi(c.pannello.mat);
    if (!m)
        RifiutaPannello(Passo, MaterialeMancante(c.pannello.mat), c);
    if (L <= 0 || t <= 0 || !(m->fdSlu > 0) || h <= 0 || a.H <= 0)
        RifiutaPannello(Passo, "lunghezza, spessore, altezza o resistenza di progetto nulla", c);
    const double fd = m->fdSlu;
    const float Wa = static_cast<float>(static_cast<double>(m->PesoSpecifico) * t);
    const float Sa = static_cast<float>((a.ag * a.S / g) * ((Za / a.H + 1) * 3 / 2 - 0.5));
    const float Pa = static_cast<float>(Wa * Sa * a.gammaI / a.qa);
    const float Mv = static_cast<float>((h / 100) * (h / 100) * Pa / 8);

    const double proprio = PesoMaschio(maschio, c) / (L / 100);
    float Nd = static_cast<float>(proprio);
    if (c.posizione < quote.Count()) {
        const double Lpannello = c.pannello.Lunghezza();
        if (!(Lpannello > 0))
            RifiutaPannello(Passo, "lunghezza del pannello nulla", c);
        const double W = PesoColonna(quote, c.posizione, c.pannello);
        Nd = static_cast<float>(W / Lpannello * (c.pannello.BucoB / 2.0 + L) / (L / 100) + proprio);
    }
    const float Mecc = static_cast<float>(Nd * Eccentricita(maschio) / 100);
    const float Md = static_cast<float>(std::fabs(Mv) + std::fabs(Mecc));
    const double nu = std::fabs(static_cast<float>(Nd / (fd * 0.85 * 10 * t * 100)));
    const float Mrd = static_cast<float>(t * t * (3 * nu * (1 - nu) * 0.85 * fd * 10 * 100) / 6 / 100);
    // Beyond crushing the strip has no resistance, whatever the sign Mrd then takes.
    const bool verifica = nu < 1 && std::fabs(Md) <= Mrd;
    righe.Integer(c.posizione).Integer(c.quota.Quota).Integer(j).Integer(k).Single(Pa).Single(Mv)
        .Single(Mecc).Single(Nd).Single(Md).Single(Mrd)
        .Text(verifica ? "VERIFICA" : "NON VERIFICA").EndRecord();
}

void Verifica()
{
    const CQuote& quote = globals::Required(globals::QuoteEdificio);
    const auto file = FileRisultati(SuffissoSismaOrtogonale);
    textio::RecordWriter righe;
    if (quote.Count() > 0) {
        const Azione a = AzioneSismica(quote);
        for (int32_t i = 1; i <= quote.Count(); ++i) {
            const Cquota& quota = *quote.Item(i);
            for (int32_t j = 1; j <= quota.Muro->Count(); ++j) {
                const PannelloInQuota c{quota, i, *quota.Muro->Item(j)};
                for (int32_t k = 1; k <= c.pannello.MaschioPannello->Count(); ++k)
                    VerificaMaschio(quote, a, c, j, k, righe);
            }
        }
    }
    righe.SaveAs(file);
}

}  // namespace

bool VerificaSismaOrtogonale() { return EseguiPasso(Verifica); }

}  // namespace Analisi
