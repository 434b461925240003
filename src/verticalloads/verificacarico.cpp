/*
 * Verifies the piers of the whole building under vertical load, storey by storey from the top
 * down. Each pier takes its own loads and weights plus a share of what the piers above carry, read
 * back from their stored foot checks and from a register of seismic weights. Three sections are
 * then checked and stored for each load condition. The first pier that breaks a limit or lacks its
 * material shows a message and ends the run, and the checks stored up to then remain.
 */
#include "verticalloads/verificacarico.h"

#include "model/condizioni.h"
#include "model/globals.h"
#include "model/materiali.h"
#include "model/quote.h"
#include "model/sisma.h"
#include "platform/messageboxes.h"
#include "resultfiles/valorenonfinito.h"
#include "textio/files.h"
#include "textio/numbers.h"
#include "verticalloads/altezzepiano.h"
#include "verticalloads/arresto.h"
#include "verticalloads/coefficientefi.h"
#include "verticalloads/coefficienticasi.h"
#include "verticalloads/materialepannello.h"
#include "verticalloads/pannellisopra.h"
#include "verticalloads/pesimaschio.h"
#include "verticalloads/sezionimaschio.h"
#include "verticalloads/sommecasi.h"

#include <optional>
#include <unordered_map>
#include <vector>

namespace Analisi {
namespace {

// The panels above that join the same two nodes as a panel, in either order, and the
// offset between the walls, taken from the last of them (0 when none).
struct Appoggio {
    // Borrowed pointers: the panels must outlive this object.
    std::vector<const Cpannello*> pannelli;
    float d1 = 0;
};

// What one pier keeps through the load conditions.
struct DatiMaschio {
    int16_t i = 0;  // storey position
    int16_t j = 0;  // panel position
    const Cpannello* pannello = nullptr;
    CMaschio* maschio = nullptr;
    int16_t k = 0;  // pier position
    bool ultimoPiano = false;
    // Points to a local of VerificaQuota that lives through the loop over the panel's piers; it
    // must not be kept longer.
    const Appoggio* appoggio = nullptr;
    float L = 0;       // pier length
    float h0 = 0;      // clear height
    float lambda = 0;  // slenderness
    float fd = 0;      // design strength, N/mm²
    PesiMaschio pesi;
    SommeCasi casi;
    PesiSismici sismici;  // the same in every condition
};

void SvuotaVerifiche()
{
    // Checks are appended and later found by position, so records left from an earlier run would
    // shift the positions that CaricoDaSopra reads.
    for (const auto& quota : globals::Required(globals::QuoteEdificio))
        for (const auto& pannello : *quota->Muro)
            for (const auto& maschio : *pannello->MaschioPannello)
                maschio->CdcMaschio->Clear();
}

std::optional<TabellaFi> CaricaTabellaFi()
{
    try {
        return LeggiTabellaFi(PercorsoTabellaFi());
    } catch (const textio::FileError& errore) {
        // Only a file error is shown and turned into an empty result; other exceptions pass
        // through to the caller.
        platform::ShowMessage(errore.what(), platform::ButtonSet::Ok, platform::Icon::Exclamation);
        return std::nullopt;
    }
}

Appoggio AppoggioSopra(const Cpannello& pannello, const PannelliSopra& sopra)
{
    const int16_t a = ChiaveNodo(pannello.ini);
    const int16_t b = ChiaveNodo(pannello.fin);
    Appoggio appoggio{sopra.Su(a, b)};
    if (!appoggio.pannelli.empty())
        appoggio.d1 = static_cast<float>(int32_t(appoggio.pannelli.back()->dX) - int32_t(pannello.dX));
    // Positive when the wall above has the larger dX: 30 above and 20 here give 10.
    return appoggio;
}

// The self-weight mass times SluA of every pier verified so far.
using RegistroMaschi = std::unordered_map<const CMaschio*, float>;

// A value summed over every pier of the panels above, which the top-down order has already
// verified.
template <class Valore>
float SommaSopra(const Appoggio& appoggio, Valore valore)
{
    float somma = 0;
    for (const Cpannello* sopra : appoggio.pannelli)
        for (const auto& maschio : *sopra->MaschioPannello)
            somma = static_cast<float>(double(somma) + valore(*maschio));
    // The running sum is rounded to float after every pier, so the order of panels and piers can
    // affect the last digits.
    return somma;
}

// N1 + N2 of the foot records of condition c of the piers above.
float CaricoDaSopra(const Appoggio& appoggio, int16_t c)
{
    return SommaSopra(appoggio, [c](const CMaschio& maschio) {
        // Each condition adds three records in the order top, mid-height, foot, so the foot of
        // condition c is at 1-based position 3c: condition 2 ends at item 6. Adding a section or
        // changing the order breaks this.
        const CdcMaschio& piede = *maschio.CdcMaschio->Item(3 * c);
        return double(piede.N1.AsSingle()) + piede.N2.AsSingle();
    });
}

// The pier's share of a load of the panels above: its length and half the opening, over the
// panel's length.
float QuotaDelMaschio(const DatiMaschio& d, float sopra)
{
    const double Lp = d.pannello->Lunghezza();
    // In a 500 cm panel with a 100 cm opening between two 200 cm piers, each takes (50 + 200) /
    // 500 = half, so the shares add up to the whole load.
    return static_cast<float>((double(d.pannello->BucoB) / 2 + d.L) * sopra / Lp);
}

// The pier's share of the register entries of the piers above; 0 under no panel.
float RegistroSopra(const DatiMaschio& d, const RegistroMaschi& registro)
{
    return QuotaDelMaschio(d, SommaSopra(*d.appoggio, [&registro](const CMaschio& maschio) {
                               // at() throws when a pier has no entry, so the storey above must be
                               // complete before this one starts.
                               return double(registro.at(&maschio));
                           }));
}

AzioniMaschio Azioni(const DatiMaschio& d, int16_t c, const Ccdc& condizione)
{
    const SommeCondizione somme = Combina(d.casi, Coefficienti(condizione));
    AzioniMaschio azioni;
    azioni.UltimoPiano = d.ultimoPiano;
    azioni.N2 = somme.N2;
    azioni.NE = somme.NE;
    azioni.MO = somme.MO;
    azioni.Pesi = d.pesi.Per(condizione.CoeffA);
    azioni.h0 = d.h0;
    // On the top storey N1Sopra and d1 keep their 0, and the section formulas then use the ring
    // beam alone.
    if (!d.ultimoPiano) {
        azioni.N1Sopra = QuotaDelMaschio(d, CaricoDaSopra(*d.appoggio, c));
        azioni.d1 = d.appoggio->d1;
    }
    return azioni;
}

ArrestoVerticale VerificaCondizione(const DatiMaschio& d, int16_t c, const Ccdc& condizione,
                                    const TabellaFi& tabella)
{
    const AzioniMaschio azioni = Azioni(d, c, condizione);
    const PesiSismici& w = d.sismici;
    const int16_t t = d.pannello->spessore;
    const float ea = EccentricitaAccidentale(d.h0);
    const double A = d.maschio->Area();
    // The sections come in the order top, mid-height, foot, and are stored in that order. A limit
    // exceeded at mid-height leaves the top's record in place but adds none for the mid-height or
    // the foot.
    for (const ValoriSezione& s : CalcolaSezioni(azioni, t)) {
        if (const char* titolo = LimiteSuperato(s, t, d.lambda)) {
            MostraArresto(titolo, Posizione(d.i, d.pannello->IDCHIAVE, d.k));
            return ArrestoVerticale::Limiti;
        }
        const float Phi = CalcolaCoefficienteFi(tabella, d.lambda, s.m);
        // For example, fd = 2, Phi = 0.5 and A = 3000 cm² give 2 * 0.5 * 3000 * 10 = 30000 daN.
        const float Nrd = static_cast<float>(double(d.fd) * Phi * A * 10);  // N/mm² cm² 10 = daN
        const float Nd = static_cast<float>(double(azioni.N2) + s.N1);
        // Must precede the storing below. The limits alone do not stop a NaN, because any
        // comparison with it is false; the callback supplies the pier's position.
        RichiediFiniti({s.N1, azioni.d1, s.es1, azioni.N2, d.casi.d2, s.es2, s.es, ea, s.Mv, s.ev, s.e1, s.e2, s.m,
                        Phi, Nd, Nrd, w.WMaschio, w.WSismaSLU, w.WVertSismaSLU},
                       [&d] { return Posizione(d.i, d.pannello->IDCHIAVE, d.k); });
        d.maschio->CdcMaschio->Add(c, s.Sezione, s.N1, azioni.d1, s.es1, azioni.N2, d.casi.d2,
                                   s.es2, s.es, ea, 0, s.Mv, s.ev, s.e1, s.e2, 0, s.m, Phi, Nd, Nrd,
                                   condizione.Spettro, w.WMaschio, w.WSismaSLU, w.WVertSismaSLU);
    }
    return ArrestoVerticale::Nessuno;
}

// Every condition for the pier; first sets its register entry.
ArrestoVerticale VerificaMaschio(DatiMaschio d, RegistroMaschi& registro, const TabellaFi& tabella)
{
    const Cmateriale* materiale = MaterialeDi(d.pannello->mat);
    // Tested before anything is computed, because both the strength and the self weights need the
    // material.
    if (!materiale) {
        MostraArresto(TitoloVerificaInput,
                      TestoArresto("Materiale del pannello non presente nell'elenco dei materiali: "
                                       + d.pannello->mat,
                                   Posizione(d.i, d.pannello->IDCHIAVE, d.k)));
        return ArrestoVerticale::Dati;
    }
    d.L = d.maschio->Lunghezza();
    d.h0 = AltezzaNetta(d.i);
    d.lambda = Snellezza(d.h0, d.pannello->spessore);
    d.fd = materiale->fdSlu;
    d.pesi = CalcolaPesiMaschio(d.i, d.j, d.k, *materiale);
    d.casi = CalcolaSommeCasi(*d.maschio, d.h0);
    const Csisma& sisma = globals::Required(globals::ParametriSismici);
    // Entered before the conditions are verified, and for every storey, since the piers below will
    // look it up. Only this pier's own value is recorded, not what comes from above.
    const float voce = registro[d.maschio] = VoceRegistro(d.pesi, sisma);
    const float sopra = d.ultimoPiano ? 0.0f : RegistroSopra(d, registro);
    d.sismici = CalcolaPesiSismici(d.casi, d.pesi, sisma, voce, sopra);
    const Ccdchi& condizioni = globals::Required(globals::CondizioniCarico);
    // Three records for each condition, one per section.
    d.maschio->CdcMaschio->Reserve(3 * condizioni.Count());
    // Conditions run upwards from 1 so that the records land where CaricoDaSopra expects them. A
    // stop leaves the remaining conditions of this pier without records.
    for (int16_t c = 1; c <= condizioni.Count(); ++c)
        if (const auto arresto = VerificaCondizione(d, c, *condizioni.Item(c), tabella);
            arresto != ArrestoVerticale::Nessuno)
            return arresto;
    return ArrestoVerticale::Nessuno;
}

ArrestoVerticale VerificaQuota(int16_t i, bool ultimoPiano, const PannelliSopra& sopra,
                               RegistroMaschi& registro, const TabellaFi& tabella)
{
    const Cpannelli& muro = *globals::Required(globals::QuoteEdificio).Item(i)->Muro;
    for (int16_t j = 1; j <= muro.Count(); ++j) {
        const Cpannello& pannello = *muro.Item(j);
        // Worked out once per panel and shared by all its piers; the support found does not depend
        // on the pier.
        const Appoggio appoggio = AppoggioSopra(pannello, sopra);
        const CMaschi& maschi = *pannello.MaschioPannello;
        for (int16_t k = 1; k <= maschi.Count(); ++k) {
            DatiMaschio d;
            d.i = i;
            d.j = j;
            d.k = k;
            d.pannello = &pannello;
            d.maschio = maschi.Item(k).get();
            d.ultimoPiano = ultimoPiano;
            d.appoggio = &appoggio;
            // The data are passed by value, so what VerificaMaschio fills in stays in its own
            // copy; only the pier's check list and the register carry results onward.
            if (const auto arresto = VerificaMaschio(d, registro, tabella);
                arresto != ArrestoVerticale::Nessuno)
                return arresto;
        }
    }
    return ArrestoVerticale::Nessuno;
}

}  // namespace

EsitoVerificaVerticale VerificaCaricoVerticale()
{
    const CQuote& quote = globals::Required(globals::QuoteEdificio);
    const int16_t n = textio::RoundToInt16(quote.Count());
    RegistroMaschi registro;
    SvuotaVerifiche();
    // An empty building or condition list is not treated as a stop. The old checks are already
    // cleared by now, so none survive from an earlier run.
    if (n == 0 || globals::Required(globals::CondizioniCarico).Count() == 0)
        return {};
    // Read once, before any pier is touched, so a table that cannot be read ends the run with no
    // checks stored.
    const auto tabella = CaricaTabellaFi();
    if (!tabella)
        return {ArrestoVerticale::Dati};
    // The descending order is required: each storey needs the foot records and register entries of
    // the one above. With n = 3 the storeys run 3, 2, 1.
    for (int16_t i = n; i >= 1; --i) {
        // Only the storey directly above is searched. Loads from higher up still arrive, because
        // its foot forces already include them.
        const auto sopra = i < n ? PannelliSopra(*quote.Item(i + 1)) : PannelliSopra();
        if (const auto arresto = VerificaQuota(i, i == n, sopra, registro, *tabella);
            arresto != ArrestoVerticale::Nessuno)
            return {arresto};
    }
    return {};
}

}  // namespace Analisi
