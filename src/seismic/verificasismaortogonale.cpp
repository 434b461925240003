// Out-of-plane check: inertia of the wall's own weight plus the vertical load at half the
// largest eccentricity, against the bending resistance of the strip. Forces per metre of
// wall: daN/m² for Pa, daN·m for moments, daN for Nd.
#include "seismic/verificasismaortogonale.h"

#include "model/cdcmaschi.h"
#include "model/globals.h"
#include "model/maschi.h"
#include "model/materiali.h"
#include "model/quote.h"
#include "model/singola.h"
#include "model/sisma.h"
#include "resultfiles/percorsorisultati.h"
#include "resultfiles/suffissi.h"
#include "resultfiles/valorenonfinito.h"
#include "seismic/accessomodello.h"
#include "seismic/gravita.h"
#include "seismic/lineepannelli.h"
#include "seismic/passosismico.h"
#include "seismic/spettri.h"
#include "textio/files.h"
#include "textio/recordwriter.h"
#include "verticalloads/altezzepiano.h"
#include "verticalloads/arresto.h"
#include "verticalloads/materialepannello.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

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
    if (s.Decreto == Normativa::NTC2005) {
        a.ag = AccelerazioneZona(s.Zona).value_or(0);
        a.S = FattoreSuolo2005(s.Suolo).value_or(0);
    } else if (s.Decreto == Normativa::NTC2008) {
        a.ag = s.ag;
        a.S = s.S;
    }
    a.gammaI = FattoreImportanza(s.Importanza).value_or(0);
    a.qa = s.Decreto == Normativa::NTC2008 ? 3.0 : 2.0;
    a.H = quote.Item(quote.Count())->Quota;
    return a;
}

const std::string Passo = "Impossibile eseguire la verifica per sisma ortogonale: ";

double PesoMaschio(const CMaschio& maschio, const PannelloInQuota& c)
{
    return VerificaRichiesta(maschio, Passo, c).WMaschio.AsDouble() * g;
}

// The weights of the piers of the panels of a line, read from their first check once per step.
using PesiPannelli = std::unordered_map<const Cpannello*, std::vector<double>>;

// What every pier's column needs: the panels by line and the weights already read.
struct Colonne {
    LineePannelli linee;
    PesiPannelli pesi;
};

const std::vector<double>& PesiMaschi(PesiPannelli& pesi, const PannelloLinea& J)
{
    if (const auto letti = pesi.find(J.pannello); letti != pesi.end())
        return letti->second;
    std::vector<double> W;
    for (const auto& maschio : *J.pannello->MaschioPannello)
        W.push_back(PesoMaschio(*maschio, {*J.quota, J.piano, *J.pannello}));
    return pesi.emplace(J.pannello, std::move(W)).first->second;
}

// Weight of the panels joining the same two nodes, drawn either way, in the storeys above,
// added storey by storey upwards, pier by pier.
double PesoColonna(Colonne& colonne, int32_t i, const Cpannello& pannello)
{
    const auto linea = colonne.linee.Linea(pannello);
    const auto sopra = std::partition_point(linea.begin(), linea.end(),
                                            [i](const PannelloLinea& J) { return J.piano <= i; });
    double W = 0;
    for (auto J = sopra; J != linea.end(); ++J)
        for (const double peso : PesiMaschi(colonne.pesi, *J))
            W += peso;
    return W;
}

// Half the largest e1 over every check record of the pier, cm.
double Eccentricita(const CMaschio& maschio)
{
    double e = 0;
    for (const auto& verifica : *maschio.CdcMaschio)
        e = std::max(e, static_cast<double>(static_cast<float>(verifica.e1.AsDouble() / 2)));
    return e;
}

// `colonna` keeps the weight above the panel once a pier of it has needed it.
void VerificaMaschio(const CQuote& quote, const Azione& a, const PannelloInQuota& c, int32_t j,
                     int32_t k, Colonne& colonne, std::optional<double>& colonna, textio::RecordWriter& righe)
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
    const float Wa = InSingola(static_cast<double>(m->PesoSpecifico) * t);
    const float Sa = static_cast<float>((a.ag * a.S / g) * ((Za / a.H + 1) * 3 / 2 - 0.5));
    const float Pa = static_cast<float>(Wa * Sa * a.gammaI / a.qa);
    const float Mv = static_cast<float>((h / 100) * (h / 100) * Pa / 8);

    const double proprio = PesoMaschio(maschio, c) / (L / 100);
    float Nd = static_cast<float>(proprio);
    if (c.posizione < quote.Count()) {
        const double Lpannello = c.pannello.Lunghezza();
        if (!(Lpannello > 0))
            RifiutaPannello(Passo, "lunghezza del pannello nulla", c);
        if (!colonna)
            colonna = PesoColonna(colonne, c.posizione, c.pannello);
        const double W = *colonna;
        Nd = static_cast<float>(W / Lpannello * (c.pannello.BucoB / 2.0 + L) / (L / 100) + proprio);
    }
    const float Mecc = static_cast<float>(Nd * Eccentricita(maschio) / 100);
    const float Md = static_cast<float>(std::fabs(Mv) + std::fabs(Mecc));
    const double nu = std::fabs(static_cast<float>(Nd / (fd * 0.85 * 10 * t * 100)));
    const float Mrd = static_cast<float>(t * t * (3 * nu * (1 - nu) * 0.85 * fd * 10 * 100) / 6 / 100);
    // Beyond crushing the strip has no resistance, whatever the sign Mrd then takes.
    const bool verifica = nu < 1 && std::fabs(Md) <= Mrd;
    RichiediFiniti({Pa, Mv, Mecc, Nd, Md, Mrd}, [&] { return Posizione(c.posizione, c.pannello.IDCHIAVE, k); });
    righe.Integer(c.posizione).Integer(c.quota.Quota).Integer(j).Integer(k).Single(Pa).Single(Mv)
        .Single(Mecc).Single(Nd).Single(Md).Single(Mrd)
        .Text(verifica ? "VERIFICA" : "NON VERIFICA").EndRecord();
}

void Verifica()
{
    const CQuote& quote = globals::Required(globals::QuoteEdificio);
    const auto file = FileRisultati(SuffissoSismaOrtogonale);
    textio::WriteFileAtomic(file, [&quote](textio::RecordWriter& righe) {
        if (quote.Count() == 0)
            return;
        const Azione a = AzioneSismica(quote);
        Colonne colonne{LineePannelli(quote), {}};
        for (int32_t i = 1; i <= quote.Count(); ++i) {
            const Cquota& quota = *quote.Item(i);
            for (int32_t j = 1; j <= quota.Muro->Count(); ++j) {
                const PannelloInQuota c{quota, i, *quota.Muro->Item(j)};
                std::optional<double> colonna;
                for (int32_t k = 1; k <= c.pannello.MaschioPannello->Count(); ++k)
                    VerificaMaschio(quote, a, c, j, k, colonne, colonna, righe);
            }
        }
    });
}

}  // namespace

bool VerificaSismaOrtogonale() { return EseguiPasso(Verifica); }

}  // namespace Analisi
