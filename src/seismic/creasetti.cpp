// The wall builder: computes every wall first, so that a refusal changes nothing, then
// replaces the walls, adds the helper nodes and writes the wall file.
#include "seismic/creasetti.h"

#include "model/cdcmaschi.h"
#include "model/globals.h"
#include "model/maschi.h"
#include "model/nodi.h"
#include "model/quote.h"
#include "model/sisma.h"
#include "resultfiles/percorsorisultati.h"
#include "resultfiles/suffissi.h"
#include "resultfiles/valorenonfinito.h"
#include "seismic/accessomodello.h"
#include "seismic/gravita.h"
#include "seismic/lineepannelli.h"
#include "seismic/passosismico.h"
#include "seismic/rigidezzasetto.h"
#include "seismic/versolinea.h"
#include "textio/numbers.h"
#include "textio/files.h"
#include "textio/recordwriter.h"
#include "verticalloads/altezzepiano.h"
#include "verticalloads/arresto.h"
#include "verticalloads/geometriamaschi.h"
#include "verticalloads/materialepannello.h"

#include <algorithm>
#include <array>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <unordered_map>
#include <vector>

namespace Analisi {
namespace {

// An end of a wall: a node whose key the wall takes, or (empty key) the point where a new
// helper node goes.
struct Estremo {
    std::string chiave;
    Punto punto;
};

// A wall, or (soloNodi) the ends of a stretch of a storey without a panel on the line: its
// helper nodes are made, but no wall is added.
struct SettoNuovo {
    Estremo ini, fin;
    bool soloNodi = false;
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

// The storey's own line load, daN/cm, with the seismic mass coefficients, as the load from
// the storeys above.
float CaricoProprio(const CMaschio& maschio, const PannelloInQuota& c)
{
    const CdcMaschio& verifica = VerificaRichiesta(maschio, Passo, c);
    if (maschio.Lunghezza() <= 0)
        RifiutaPannello(Passo, "lunghezza del maschio nulla", c);
    return static_cast<float>(-g * verifica.WSismaSLU.AsDouble() / maschio.Lunghezza());
}

// A line of storey 1's panel while the storeys are visited from the top: the seismic weight
// of the storeys above the last one visited, and the panels of the line not yet counted in
// it (those of the storeys from the first up to that one).
struct StatoLinea {
    std::span<const PannelloLinea> linea;
    std::size_t daContare = linea.size();
    float W = 0;
};

// Seismic weight of the last panel of each storey above Q on the line, daN, top storey
// first: the storeys not yet counted go on from the weight of those above them.
float CaricoSuperiore(StatoLinea& stato, int32_t Q)
{
    while (stato.daContare > 0 && stato.linea[stato.daContare - 1].piano > Q) {
        const PannelloLinea& J = stato.linea[stato.daContare - 1];
        for (const auto& maschio : *J.pannello->MaschioPannello) {
            const CdcMaschio& verifica = VerificaRichiesta(*maschio, Passo, {*J.quota, J.piano, *J.pannello});
            stato.W = static_cast<float>(stato.W - g * verifica.WSismaSLU.AsDouble());
        }
        while (stato.daContare > 0 && stato.linea[stato.daContare - 1].piano == J.piano)
            --stato.daContare;
    }
    return stato.W;
}

// A stretch of the line between two positions measured from A, cm.
struct Tratto {
    Estremo inizio, fine;
    float posInizio = 0, posFine = 0;
};

// The piers of a panel J of P's line in the order the line runs from A: in the other order,
// each with its ends swapped, when J is drawn from B to A (the pier builder numbers a panel's
// piers from its own start).
class MaschiSuLinea {
public:
    MaschiSuLinea(const Cpannello& J, const Cpannello& P)
        : maschi_(*J.MaschioPannello),
          contrario_(AlContrarioSuLinea(J.ini, J.fin, P.ini, P.fin))
    {
    }
    bool Contrario() const { return contrario_; }
    int32_t Count() const { return maschi_.Count(); }
    // Pier k counted from A.
    const CMaschio& Item(int32_t k) const { return *maschi_.Item(contrario_ ? maschi_.Count() + 1 - k : k); }
    // Its end towards A and its end towards B.
    const std::string& Inizio(int32_t k) const { return contrario_ ? Item(k).fin : Item(k).ini; }
    const std::string& Fine(int32_t k) const { return contrario_ ? Item(k).ini : Item(k).fin; }

private:
    const CMaschi& maschi_;
    bool contrario_;
};

// The openings of the panels as stretches of their lines, measured once per step: none for
// a panel of one pier. Kept by the way the panel runs along the line, which gives A.
using Aperture = std::array<std::unordered_map<const Cpannello*, std::optional<Tratto>>, 2>;

const std::optional<Tratto>& Apertura(Aperture& aperture, const Cpannello& J, const Cpannello& P, const Punto& A)
{
    const MaschiSuLinea maschi(J, P);
    auto& delVerso = aperture[maschi.Contrario() ? 1 : 0];
    if (const auto trovata = delVerso.find(&J); trovata != delVerso.end())
        return trovata->second;
    std::optional<Tratto> apertura;
    if (maschi.Count() >= 2) {
        const Punto bordo1 = PosizioneNodo(maschi.Fine(1));
        const Punto bordo2 = PosizioneNodo(maschi.Inizio(2));
        apertura = Tratto{{"", bordo1}, {"", bordo2}, Distanza(A, bordo1), Distanza(A, bordo2)};
        if (apertura->posFine < apertura->posInizio)
            std::swap(apertura->inizio, apertura->fine), std::swap(apertura->posInizio, apertura->posFine);
    }
    return delVerso.emplace(&J, std::move(apertura)).first->second;
}

// The stretches of P's line that no opening of storeys 1..Q crosses, in order from A to B.
std::vector<Tratto> TrattiPieni(std::span<const PannelloLinea> linea, int32_t Q, const Cpannello& P,
                                Aperture& cache)
{
    const Punto A = PosizioneNodo(P.ini);
    const Punto B = PosizioneNodo(P.fin);
    std::vector<Tratto> aperture;
    for (const PannelloLinea& J : linea) {
        if (J.piano > Q)
            break;
        if (J.pannello->MaschioPannello->Count() == 0)
            RifiutaPannello(Passo, "mancano i maschi", {*J.quota, J.piano, *J.pannello});
        if (const auto& apertura = Apertura(cache, *J.pannello, P, A))
            aperture.push_back(*apertura);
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
const CMaschio& MaschioDelTratto(const MaschiSuLinea& maschi, const Tratto& tratto, const Punto& A)
{
    if (maschi.Count() < 2)
        return maschi.Item(1);
    const float bordo = Distanza(A, PosizioneNodo(maschi.Fine(1)));
    return maschi.Item((tratto.posInizio + tratto.posFine) / 2 > bordo ? 2 : 1);
}

// With coefficient A of the SLU masses at 0 the masonry's own weight is left out of the seismic
// masses: the likely cause of a nil mean stress, which the dialog only warns about.
[[noreturn]] void RifiutaDifetto(const std::string& difetto, const PannelloInQuota& c)
{
    if (difetto == TensioneNulla && globals::Required(globals::ParametriSismici).SluA == 0)
        RifiutaPannello(Passo, "peso sismico nullo", c,
                        "Probabile causa: il coefficiente A di \"Masse nello spettro SLU:\" (pagina \"Masse "
                        "Associate\" dei \"Parametri Sismici\") è 0, quindi il peso proprio della muratura non "
                        "entra nelle masse sismiche.");
    RifiutaPannello(Passo, difetto, c);
}

// Material and values of a wall, refused when they would be undefined.
void Valuta(SettoNuovo& setto, const SezioneSetto& sezione, const std::string& materiale,
            const PannelloInQuota& c)
{
    const Cmateriale* m = MaterialeDi(materiale);
    if (!m)
        RifiutaPannello(Passo, MaterialeMancante(materiale), c);
    if (const auto difetto = DifettoSetto(sezione, *m, setto.sigma))
        RifiutaDifetto(*difetto, c);
    setto.valori = RigidezzaResistenza(sezione, *m, setto.sigma);
    setto.Material = materiale;
    setto.hSetto = sezione.h;
    setto.alfa = sezione.alfa;
    setto.Area = static_cast<int32_t>(setto.Lunghezza) * setto.spessore;
}

// A storey without a panel on P's line still walks it: its stretches make their helper nodes.
void NodiSenzaPannello(int32_t Q, const Cpannello& P, const StatoLinea& stato, Aperture& aperture,
                       std::vector<SettoNuovo>& setti)
{
    for (const Tratto& tratto : TrattiPieni(stato.linea, Q, P, aperture))
        if (textio::RoundToInt16(Distanza(tratto.inizio.punto, tratto.fine.punto)) != 0) {
            SettoNuovo estremi;
            estremi.ini = tratto.inizio;
            estremi.fin = tratto.fine;
            estremi.soloNodi = true;
            setti.push_back(std::move(estremi));
        }
}

void SettiLinea(int32_t Q, const Cpannello& P, StatoLinea& stato, Aperture& aperture,
                std::vector<SettoNuovo>& setti)
{
    const auto linea = LineePannelli::DelPiano(stato.linea, Q);
    if (linea.empty()) {
        NodiSenzaPannello(Q, P, stato, aperture, setti);
        return;
    }
    const PannelloLinea& ultimo = linea.back();
    const int16_t Muro = ultimo.posizione;
    const Cpannello* JQ = ultimo.pannello;
    const PannelloInQuota c{*ultimo.quota, Q, *JQ};
    const Punto A = PosizioneNodo(P.ini);
    const MaschiSuLinea maschi(*JQ, P);
    const float W = CaricoSuperiore(stato, Q);
    const float Lpannello = JQ->Lunghezza();
    if (!(Lpannello > 0))
        RifiutaPannello(Passo, "lunghezza del pannello nulla", c);
    for (const Tratto& tratto : TrattiPieni(stato.linea, Q, P, aperture)) {
        SettoNuovo setto;
        setto.ini = tratto.inizio;
        setto.fin = tratto.fine;
        setto.Lunghezza = textio::RoundToInt16(Distanza(tratto.inizio.punto, tratto.fine.punto));
        if (setto.Lunghezza == 0)
            continue;
        const CMaschio& maschio = MaschioDelTratto(maschi, tratto, A);
        const float q = CaricoProprio(maschio, c);
        const double Lp = maschio.Lunghezza();
        const float qup = static_cast<float>(W / Lpannello * (JQ->BucoB / 2.0 + Lp) / Lp);
        setto.Muro = Muro;
        setto.spessore = JQ->spessore;
        setto.sigma = TensioneMediaSetto(q, qup, setto.Lunghezza, maschio.spessore());
        const SezioneSetto sezione{setto.Lunghezza, JQ->spessore, maschio.spessore(), AltezzaPiano(Q),
                                   JQ->alfa()};
        Valuta(setto, sezione, JQ->mat, c);
        setti.push_back(setto);
    }
}

SettiEdificio CalcolaSettiEdificio(const CQuote& quote)
{
    SettiEdificio setti(static_cast<std::size_t>(quote.Count()));
    if (quote.Count() == 0)
        return setti;
    const LineePannelli linee(quote);
    const Cpannelli& base = *quote.Item(1)->Muro;
    std::vector<StatoLinea> stati;
    for (const auto& P : base)
        stati.push_back({linee.Linea(*P)});
    Aperture aperture;
    for (int32_t Q = quote.Count(); Q >= 1; --Q)
        for (int32_t p = 1; p <= base.Count(); ++p)
            SettiLinea(Q, *base.Item(p), stati[static_cast<std::size_t>(p - 1)], aperture,
                       setti[static_cast<std::size_t>(Q - 1)]);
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

// Walls in the order Applica adds them, numbered as their storey's list will number them.
void ControllaFiniti(const SettiEdificio& setti)
{
    for (std::size_t Q = setti.size(); Q >= 1; --Q) {
        int32_t j = 0;
        for (const SettoNuovo& s : setti[Q - 1])
            if (!s.soloNodi) {
                ++j;
                const ValoriSetto& v = s.valori;
                RichiediFiniti({v.MomentoI, v.k, v.Kx, v.Ky, s.sigma, v.Mu, v.Vu},
                               [&] { return PosizioneSetto(static_cast<int32_t>(Q), j); });
            }
    }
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
            if (s.soloNodi)
                continue;
            const ValoriSetto& v = s.valori;
            quote.Item(Q)->Setto->Add(ini, fin, s.Muro, s.spessore, s.Lunghezza, s.Area,
                                      static_cast<float>(s.hSetto), s.Material, v.ModulE,
                                      v.ModulG, v.MomentoI, v.k, v.Kx, v.Ky, 0, s.sigma, v.Mu,
                                      v.Vu, s.alfa, false, false);
        }
}

void ScriviSetti(const CQuote& quote, const std::filesystem::path& file)
{
    textio::WriteFileAtomic(file, [&quote](textio::RecordWriter& righe) {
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
    });
}

bool Crea(SettiEdificio (*calcola)(const CQuote&))
{
    return EseguiPasso([calcola] {
        const CQuote& quote = globals::Required(globals::QuoteEdificio);
        const auto file = FileRisultati(SuffissoSetti);
        const SettiEdificio setti = calcola(quote);
        ControllaFiniti(setti);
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
