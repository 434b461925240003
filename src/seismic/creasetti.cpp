// The wall builder: computes every wall first, so that a refusal changes nothing, then
// replaces the walls, adds the helper nodes and writes the wall file.
#include "seismic/creasetti.h"

#include "model/cdcmaschi.h"
#include "model/globals.h"
#include "model/maschi.h"
#include "model/nodi.h"
#include "model/quote.h"
#include "resultfiles/percorsorisultati.h"
#include "resultfiles/suffissi.h"
#include "seismic/accessomodello.h"
#include "seismic/gravita.h"
#include "seismic/passosismico.h"
#include "seismic/rigidezzasetto.h"
#include "textio/numbers.h"
#include "textio/recordwriter.h"
#include "verticalloads/altezzepiano.h"
#include "verticalloads/geometriamaschi.h"
#include "verticalloads/materialepannello.h"

#include <algorithm>
#include <set>
#include <string>
#include <vector>

namespace Analisi {
namespace {

// An end of a wall: a node whose key the wall takes, or (empty key) the point where a new
// helper node goes.
struct Estremo {
    std::string chiave;
    Punto punto;
};

struct SettoNuovo {
    Estremo ini, fin;
    int16_t Muro = 0, spessore = 0, Lunghezza = 0;
    int32_t Area = 0, hSetto = 0;
    std::string Material;
    ValoriSetto valori;
    float sigma = 0, alfa = 0;
};

// Walls of every storey, storey 1 first.
using SettiEdificio = std::vector<std::vector<SettoNuovo>>;

float Distanza(const Punto& a, const Punto& b) { return DistanzaPunti(a.X, b.X, a.Y, b.Y); }

const std::string Passo = "Impossibile creare i setti: ";

// The panels of a storey that run from A to B (that order), with their 1-based positions.
std::vector<std::pair<int16_t, const Cpannello*>> PannelliLinea(const Cquota& quota,
                                                                const Cpannello& P)
{
    std::vector<std::pair<int16_t, const Cpannello*>> linea;
    for (int32_t j = 1; j <= quota.Muro->Count(); ++j) {
        const Cpannello& J = *quota.Muro->Item(j);
        if (J.ini == P.ini && J.fin == P.fin)
            linea.emplace_back(static_cast<int16_t>(j), &J);
    }
    return linea;
}

float CaricoProprio(const CMaschio& maschio, const PannelloInQuota& c)
{
    const CdcMaschio& verifica = VerificaRichiesta(maschio, Passo, c);
    if (maschio.Lunghezza() <= 0)
        RifiutaPannello(Passo, "lunghezza del maschio nulla", c);
    return static_cast<float>(-g * Valore(verifica.WVertSismaSLU) / maschio.Lunghezza());
}

// Seismic weight of the panels on the line in the storeys above Q, daN, top storey first.
float CaricoSuperiore(const CQuote& quote, int32_t Q, const Cpannello& P)
{
    float W = 0;
    for (int32_t s = quote.Count(); s > Q; --s) {
        const Cquota& quota = *quote.Item(s);
        const auto linea = PannelliLinea(quota, P);
        if (linea.empty())
            continue;
        const Cpannello& J = *linea.back().second;
        for (const auto& maschio : *J.MaschioPannello) {
            const CdcMaschio& verifica = VerificaRichiesta(*maschio, Passo, {quota, s, J});
            W = static_cast<float>(W - g * Valore(verifica.WSismaSLU));
        }
    }
    return W;
}

// A stretch of the line between two positions measured from A, cm.
struct Tratto {
    Estremo inizio, fine;
    float posInizio = 0, posFine = 0;
};

// The stretches of P's line that no opening of storeys 1..Q crosses, in order from A to B.
std::vector<Tratto> TrattiPieni(const CQuote& quote, int32_t Q, const Cpannello& P)
{
    const Punto A = PosizioneNodo(P.ini);
    const Punto B = PosizioneNodo(P.fin);
    std::vector<Tratto> aperture;
    for (int32_t s = 1; s <= Q; ++s) {
        const Cquota& quota = *quote.Item(s);
        for (const auto& [indice, J] : PannelliLinea(quota, P)) {
            if (J->MaschioPannello->Count() == 0)
                RifiutaPannello(Passo, "mancano i maschi", {quota, s, *J});
            if (J->MaschioPannello->Count() < 2)
                continue;
            const Punto bordo1 = PosizioneNodo(J->MaschioPannello->Item(1)->fin);
            const Punto bordo2 = PosizioneNodo(J->MaschioPannello->Item(2)->ini);
            Tratto apertura{{"", bordo1}, {"", bordo2}, Distanza(A, bordo1), Distanza(A, bordo2)};
            if (apertura.posFine < apertura.posInizio)
                std::swap(apertura.inizio, apertura.fine), std::swap(apertura.posInizio, apertura.posFine);
            aperture.push_back(apertura);
        }
    }
    std::sort(aperture.begin(), aperture.end(),
              [](const Tratto& a, const Tratto& b) { return a.posInizio < b.posInizio; });

    std::vector<Tratto> tratti;
    Estremo corrente{P.ini, A};
    float posizione = 0;
    for (const Tratto& apertura : aperture) {
        if (apertura.posInizio > posizione)
            tratti.push_back({corrente, apertura.inizio, posizione, apertura.posInizio});
        if (apertura.posFine > posizione) {
            corrente = apertura.fine;
            posizione = apertura.posFine;
        }
    }
    if (const float fine = Distanza(A, B); posizione < fine)
        tratti.push_back({corrente, {P.fin, B}, posizione, fine});
    return tratti;
}

// The pier of J that holds a stretch which crosses none of J's openings.
const CMaschio& MaschioDelTratto(const Cpannello& J, const Tratto& tratto, const Punto& A)
{
    const CMaschi& maschi = *J.MaschioPannello;
    if (maschi.Count() < 2)
        return *maschi.Item(1);
    const float bordo = Distanza(A, PosizioneNodo(maschi.Item(1)->fin));
    return *maschi.Item((tratto.posInizio + tratto.posFine) / 2 > bordo ? 2 : 1);
}

// Material and values of a wall, refused when they would be undefined.
void Valuta(SettoNuovo& setto, const SezioneSetto& sezione, const std::string& materiale,
            const PannelloInQuota& c)
{
    const Cmateriale* m = MaterialeDi(materiale);
    if (!m)
        RifiutaPannello(Passo, MaterialeMancante(materiale), c);
    if (const auto difetto = DifettoSetto(sezione, *m, setto.sigma))
        RifiutaPannello(Passo, *difetto, c);
    setto.valori = RigidezzaResistenza(sezione, *m, setto.sigma);
    setto.Material = materiale;
    setto.hSetto = sezione.h;
    setto.alfa = sezione.alfa;
    setto.Area = static_cast<int32_t>(setto.Lunghezza) * setto.spessore;
}

void SettiLinea(const CQuote& quote, int32_t Q, const Cpannello& P, std::vector<SettoNuovo>& setti)
{
    const Cquota& quota = *quote.Item(Q);
    const auto linea = PannelliLinea(quota, P);
    if (linea.empty())
        return;
    const auto [Muro, JQ] = linea.back();
    const PannelloInQuota c{quota, Q, *JQ};
    const Punto A = PosizioneNodo(P.ini);
    const float W = CaricoSuperiore(quote, Q, P);
    const float Lpannello = JQ->Lunghezza();
    if (!(Lpannello > 0))
        RifiutaPannello(Passo, "lunghezza del pannello nulla", c);
    for (const Tratto& tratto : TrattiPieni(quote, Q, P)) {
        SettoNuovo setto;
        setto.ini = tratto.inizio;
        setto.fin = tratto.fine;
        setto.Lunghezza = textio::RoundToInt16(Distanza(tratto.inizio.punto, tratto.fine.punto));
        if (setto.Lunghezza == 0)
            continue;
        const CMaschio& maschio = MaschioDelTratto(*JQ, tratto, A);
        const float q = CaricoProprio(maschio, c);
        const double Lp = maschio.Lunghezza();
        const float qup = static_cast<float>(W / Lpannello * (JQ->BucoB / 2.0 + Lp) / Lp);
        setto.Muro = Muro;
        setto.spessore = JQ->spessore;
        setto.sigma = TensioneMediaSetto(q, qup, setto.Lunghezza, maschio.spessore());
        const SezioneSetto sezione{setto.Lunghezza, JQ->spessore, maschio.spessore(),
                                   AltezzaPiano(Q), JQ->alfa()};
        Valuta(setto, sezione, JQ->mat, c);
        setti.push_back(setto);
    }
}

SettiEdificio CalcolaSettiEdificio(const CQuote& quote)
{
    SettiEdificio setti(static_cast<std::size_t>(quote.Count()));
    if (quote.Count() == 0)
        return setti;
    for (int32_t Q = quote.Count(); Q >= 1; --Q)
        for (const auto& P : *quote.Item(1)->Muro)
            SettiLinea(quote, Q, *P, setti[static_cast<std::size_t>(Q - 1)]);
    return setti;
}

SettiEdificio CalcolaSettiPianoUnico(const CQuote& quote)
{
    SettiEdificio setti(static_cast<std::size_t>(quote.Count()));
    const Cquota& quota = *quote.Item(1);
    for (int32_t j = 1; j <= quota.Muro->Count(); ++j) {
        const Cpannello& pannello = *quota.Muro->Item(j);
        const PannelloInQuota c{quota, 1, pannello};
        if (pannello.MaschioPannello->Count() == 0)
            RifiutaPannello(Passo, "mancano i maschi", c);
        for (const auto& maschio : *pannello.MaschioPannello) {
            SettoNuovo setto;
            setto.ini = {maschio->ini, PosizioneNodo(maschio->ini)};
            setto.fin = {maschio->fin, PosizioneNodo(maschio->fin)};
            setto.Muro = static_cast<int16_t>(j);
            setto.spessore = maschio->spessore();
            setto.Lunghezza = maschio->Lunghezza();
            setto.sigma = TensioneMediaSetto(CaricoProprio(*maschio, c), 0, setto.Lunghezza,
                                             setto.spessore);
            const SezioneSetto sezione{setto.Lunghezza, setto.spessore, setto.spessore,
                                       quota.Quota, pannello.alfa()};
            Valuta(setto, sezione, pannello.mat, c);
            setti[0].push_back(setto);
        }
    }
    return setti;
}

// Helper nodes that no pier uses any more: those of an earlier wall run.
void RimuoviNodiAusiliari(const CQuote& quote)
{
    std::set<std::string> usati;
    for (const auto& quota : quote)
        for (const auto& pannello : *quota->Muro)
            for (const auto& maschio : *pannello->MaschioPannello)
                usati.insert({maschio->ini, maschio->fin});
    Cnodi& nodi = globals::Required(globals::NodiEdificio);
    std::vector<std::string> superflui;
    for (const auto& nodo : nodi)
        if (nodo->Temp == 1 && !usati.contains(nodo->IDCHIAVE))
            superflui.push_back(nodo->IDCHIAVE);
    for (const auto& chiave : superflui)
        nodi.Remove(chiave);
}

std::string ChiaveEstremo(const Estremo& estremo)
{
    if (!estremo.chiave.empty())
        return estremo.chiave;
    std::string chiave;
    globals::Required(globals::NodiEdificio)
        .Add(estremo.punto.X, estremo.punto.Y, 0, false, false, "", 1, chiave);
    return chiave;
}

void Applica(const CQuote& quote, const SettiEdificio& setti)
{
    RimuoviNodiAusiliari(quote);
    for (const auto& quota : quote)
        quota->Setto->Clear();
    for (int32_t Q = quote.Count(); Q >= 1; --Q)
        for (const SettoNuovo& s : setti[static_cast<std::size_t>(Q - 1)]) {
            const std::string ini = ChiaveEstremo(s.ini);
            const std::string fin = ChiaveEstremo(s.fin);
            const ValoriSetto& v = s.valori;
            quote.Item(Q)->Setto->Add(ini, fin, s.Muro, s.spessore, s.Lunghezza, s.Area,
                                      static_cast<float>(s.hSetto), s.Material, v.ModulE,
                                      v.ModulG, v.MomentoI, v.k, v.Kx, v.Ky, 0, s.sigma, v.Mu,
                                      v.Vu, s.alfa, false, false);
        }
}

void ScriviSetti(const CQuote& quote, const std::filesystem::path& file)
{
    textio::RecordWriter righe;
    for (int32_t i = 1; i <= quote.Count(); ++i) {
        const CSetti& setti = *quote.Item(i)->Setto;
        for (int32_t j = 1; j <= setti.Count(); ++j) {
            const CSetto& s = *setti.Item(j);
            righe.Integer(i).Integer(j).Text(s.ini).Text(s.fin).Integer(s.Muro)
                .Integer(s.spessore).Integer(s.Lunghezza).Integer(s.Area)
                .Single(static_cast<float>(s.hSetto)).Text(s.Material).Single(s.ModulE)
                .Single(s.ModulG).Single(s.MomentoI).Single(s.k).Single(s.Kx).Single(s.Ky)
                .Integer(s.CdcSisma).Single(static_cast<float>(s.Sigmasetto())).Single(s.Mu)
                .Single(s.Vu).Single(s.alfa).EndRecord();
        }
    }
    righe.SaveAs(file);
}

bool Crea(SettiEdificio (*calcola)(const CQuote&))
{
    return EseguiPasso([calcola] {
        const CQuote& quote = globals::Required(globals::QuoteEdificio);
        const auto file = FileRisultati(SuffissoSetti);
        const SettiEdificio setti = calcola(quote);
        Applica(quote, setti);
        ScriviSetti(quote, file);
    });
}

}  // namespace

bool CreaSetti()
{
    if (globals::Required(globals::QuoteEdificio).Count() == 1)
        return CreaSettiPianoUnico();
    return Crea(CalcolaSettiEdificio);
}

bool CreaSettiPianoUnico() { return Crea(CalcolaSettiPianoUnico); }

}  // namespace Analisi
