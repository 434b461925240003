/*
 * Builds the maps of stresses and checks from the result files. MappaTensioni and MappaVerifiche
 * pick the file, title and routine from the request text, and the routines below them match the
 * records to piers or walls, store each result in the element's Grafica and colour the panels.
 * Stresses go through the ten-class scale, checks through MappaVerdeRosso. An empty result means
 * that the map could not be built.
 */
#include "results/mapperisultati.h"

#include "model/globals.h"
#include "model/quote.h"
#include "model/sisma.h"
#include "platform/messageboxes.h"
#include "resultfiles/percorsorisultati.h"
#include "resultfiles/recordmodali.h"
#include "resultfiles/recordsismici.h"
#include "resultfiles/recordstatici.h"
#include "resultfiles/suffissi.h"
#include "results/elementimappa.h"
#include "textio/numbers.h"

#include <algorithm>
#include <map>

namespace risultati {

namespace {

using Analisi::FileRisultati;
using PannelloPtr = std::shared_ptr<Cpannello>;

AnalisiSismica TipoVerifica() { return globals::Required(globals::ParametriSismici).Verifica; }

// Ten rows, t_k with two decimals and " daN/cmq".
void LegendaDieciClassi(MappaColori& mappa, const ScalaDieciClassi& scala)
{
    // Row k takes the colour of class k, so a panel coloured by ColoreRiga of its class matches
    // its row.
    for (int k = 1; k <= 10; ++k)
        mappa.legenda.push_back({ColoreRiga(static_cast<std::size_t>(k)), textio::FixedToText(scala.Soglia(k), 2) + " daN/cmq"});
}

// The value of every pier, read by position; each panel in the class of its first pier.
template <class R>
std::optional<MappaColori> TensioniMaschi(const Analisi::FileLetto<R>& letto, bool soloPrimoPiano, std::string titolo)
{
    const std::vector<MaschioMappa> maschi = MaschiInOrdine(soloPrimoPiano);
    // Must precede the loop, which indexes the records by pier number without a further check.
    if (!LettoPer(letto, maschi.size()))
        return std::nullopt;
    std::vector<double> valori;
    for (std::size_t i = 0; i < maschi.size(); ++i) {
        valori.push_back(letto.record[i].sigma);
        maschi[i].maschio->Grafica = valori.back();
    }
    // The scale spans all the piers read, not just the first of each panel, so the extreme classes
    // may appear in the legend with no panel in them.
    const ScalaDieciClassi scala = ScalaDi(valori);
    MappaColori mappa{std::move(titolo), {}, {}};
    LegendaDieciClassi(mappa, scala);
    for (std::size_t i = 0; i < maschi.size(); ++i)
        if (maschi[i].primo)
            mappa.colori.emplace_back(maschi[i].pannello, ColoreRiga(static_cast<std::size_t>(scala.Classe(valori[i]))));
    return mappa;
}

// Stores each record's item on the wall it names: by position (linear static analysis) or by
// the storey and wall numbers it carries (modal analysis); false, after the box, when the
// file does not cover the walls.
template <class R, class Setti, class Valore>
bool AssegnaAiSetti(const Analisi::FileLetto<R>& letto, const Setti& settiInOrdine, Valore&& valore)
{
    // Modal records carry their own position, so no minimum number is asked for. A wall that no
    // record names keeps the state SettiInOrdine left it in.
    if (TipoVerifica() == AnalisiSismica::Modale) {
        if (!LettoPer(letto, 0))
            return false;
        const CQuote& quote = globals::Required(globals::QuoteEdificio);
        for (const R& r : letto.record) {
            const auto& p = r.posizione;
            // The storey is checked before it is used to reach its walls; records with numbers
            // outside the building are skipped.
            if (p.piano >= 1 && p.piano <= quote.Count() && p.numero >= 1 && p.numero <= quote.Item(p.piano)->Setto->Count())
                quote.Item(p.piano)->Setto->Item(p.numero)->Grafica = valore(r);
        }
        return true;
    }
    // Here record i belongs to wall i, so the list must come from SettiInOrdine in the order of
    // the file and be covered in full.
    if (!LettoPer(letto, settiInOrdine.size()))
        return false;
    for (std::size_t i = 0; i < settiInOrdine.size(); ++i)
        settiInOrdine[i].second->Grafica = valore(letto.record[i]);
    return true;
}

// Walls with their storey: storey 1 only, or every storey from the top down.
std::vector<std::pair<int32_t, std::shared_ptr<CSetto>>> SettiInOrdine(bool soloPrimoPiano)
{
    std::vector<std::pair<int32_t, std::shared_ptr<CSetto>>> setti;
    const CQuote& quote = globals::Required(globals::QuoteEdificio);
    // The minimum with the storey count makes the loop run zero times for a building without
    // storeys.
    for (int32_t k = soloPrimoPiano ? std::min<int32_t>(1, quote.Count()) : quote.Count(); k >= 1; --k)
        for (const auto& setto : *quote.Item(k)->Setto) {
            // Reset so that a wall left without a record does not show the result of an earlier
            // map.
            setto->Grafica = {};
            setti.emplace_back(k, setto);
        }
    return setti;
}

std::optional<MappaColori> PressioneSismica()
{
    const auto setti = SettiInOrdine(true);
    const auto letto = Analisi::LeggiFonSis(FileRisultati(Analisi::SuffissoFondazioneSismica));
    if (!AssegnaAiSetti(letto, setti, [](const Analisi::RecordFonSis& r) { return GraficaValue(double(r.sigma)); }))
        return std::nullopt;
    std::vector<double> valori;
    bool crollo = false;
    for (const auto& [piano, setto] : setti)
        if (const double* v = std::get_if<double>(&setto->Grafica)) {
            // A pressure of exactly 0 stands for a wall that is not verified. It is kept out of
            // the scale, where it would drag the minimum down: with 0, 2 and 11 the classes run
            // from 2 to 11.
            if (*v == 0)
                crollo = true;
            else
                valori.push_back(*v);
        }
    const ScalaDieciClassi scala = ScalaDi(valori);
    MappaColori mappa{"Pressione in Fondazione", {}, {}};
    LegendaDieciClassi(mappa, scala);
    // Row 11 follows the ten classes, and its legend entry is added only when some wall needs it.
    const int32_t coloreCrollo = ColoreRiga(11);
    if (crollo)
        mappa.legenda.push_back({coloreCrollo, "non verificato"});
    std::map<const Cpannello*, bool> colorati;
    for (const auto& [piano, setto] : setti) {
        const double* v = std::get_if<double>(&setto->Grafica);
        const PannelloPtr pannello = PannelloDelSetto(piano, *setto);
        // The panel is marked last, after the other two tests, so a wall without a value does not
        // use up its panel. The first wall with a value decides the colour.
        if (!v || !pannello || !colorati.emplace(pannello.get(), true).second)
            continue;
        mappa.colori.emplace_back(pannello, *v == 0 ? coloreCrollo : ColoreRiga(static_cast<std::size_t>(scala.Classe(*v))));
    }
    return mappa;
}

}  // namespace

MappaColori MappaVerdeRosso(std::string titolo, const std::vector<Esito>& esiti)
{
    MappaColori mappa{std::move(titolo), {{ColoreVerde, "VERIFICATO"}, {ColoreRosso, "NON VERIFICATO"}}, {}};
    std::map<const Cpannello*, std::size_t> posto;
    for (const Esito& e : esiti) {
        const std::string* testo = std::get_if<std::string>(e.esito);
        // Only these two exact texts count; any other text, or a Grafica that holds no text,
        // leaves the panel as the other results make it.
        if (!testo || (*testo != "VERIFICA" && *testo != "NON VERIFICA"))
            continue;
        const int32_t colore = *testo == "VERIFICA" ? ColoreVerde : ColoreRosso;
        // Keeps the index the panel's entry is about to take in the colour list. For a panel
        // already listed, emplace changes nothing and returns the earlier index.
        const auto [it, nuovo] = posto.emplace(e.pannello.get(), mappa.colori.size());
        if (nuovo)
            mappa.colori.emplace_back(e.pannello, colore);
        else if (colore == ColoreRosso)
            mappa.colori[it->second].second = ColoreRosso;
    }
    return mappa;
}

namespace {

template <class R>
std::optional<MappaColori> VerificheMaschi(const Analisi::FileLetto<R>& letto, std::string titolo)
{
    const std::vector<MaschioMappa> maschi = MaschiInOrdine();
    if (!LettoPer(letto, maschi.size()))
        return std::nullopt;
    std::vector<Esito> esiti;
    for (std::size_t i = 0; i < maschi.size(); ++i) {
        maschi[i].maschio->Grafica = letto.record[i].esito;
        // Every pier is passed on, so one failed pier is enough to turn its panel red, unlike the
        // stress maps, which look at the first pier alone. The pointer is to the pier's own
        // Grafica, which must not be replaced before the map is built.
        esiti.push_back({maschi[i].pannello, &maschi[i].maschio->Grafica});
    }
    return MappaVerdeRosso(std::move(titolo), esiti);
}

std::optional<MappaColori> VerificaSettiSLU()
{
    const AnalisiSismica tipo = TipoVerifica();
    // Without a seismic design there are no wall checks to read, so the user is told before any
    // file is opened.
    if (!ProgettoSismico(tipo)) {
        platform::ShowMessage("Analisi Sismica non effettuata..", platform::ButtonSet::Ok, platform::Icon::Information,
                              "Messaggio di Servizio");
        return std::nullopt;
    }
    const auto setti = SettiInOrdine(false);
    // Both files go through the same reader; AssegnaAiSetti then matches by position or by the
    // numbers in the records, depending on the analysis type.
    const auto letto = Analisi::LeggiVerificaSetti(
        FileRisultati(tipo == AnalisiSismica::StaticaLineare ? Analisi::SuffissoVerificaSettiSLU
                                                             : Analisi::SuffissoRisultatiModali));
    if (!AssegnaAiSetti(letto, setti, [](const Analisi::RecordVerificaSetto& r) { return GraficaValue(r.esito); }))
        return std::nullopt;
    std::vector<Esito> esiti;
    for (const auto& [piano, setto] : setti)
        if (PannelloPtr pannello = PannelloDelSetto(piano, *setto))
            esiti.push_back({pannello, &setto->Grafica});
    return MappaVerdeRosso("Verifica a Sisma SLU", esiti);
}

}  // namespace

std::optional<MappaColori> MappaTensioni(const std::string& tipoRes)
{
    if (tipoRes == "STATICAINTESTA")
        return TensioniMaschi(Analisi::LeggiForzeSezione(FileRisultati(Analisi::SuffissoFTest)), false, "Sigma Statica in testa");
    if (tipoRes == "STATICAINMEZZERIA")
        return TensioniMaschi(Analisi::LeggiForzeSezione(FileRisultati(Analisi::SuffissoFMez)), false, "Sigma Statica in Mezzeria");
    if (tipoRes == "STATICAALPIEDE")
        return TensioniMaschi(Analisi::LeggiForzeSezione(FileRisultati(Analisi::SuffissoFPie)), false, "Sigma Statica al piede");
    // Any request other than the three above means foundation pressure. Static-only analysis reads
    // it per pier of the first storey, the other types per wall.
    if (TipoVerifica() == AnalisiSismica::SoloStatica)
        return TensioniMaschi(Analisi::LeggiFonSta(FileRisultati(Analisi::SuffissoFonSta)), true, "Pressione in Fondazione");
    return PressioneSismica();
}

std::optional<MappaColori> MappaVerifiche(const std::string& tipoRes)
{
    if (tipoRes == "VERFLESSIONE")
        return VerificheMaschi(Analisi::LeggiVerFlex(FileRisultati(Analisi::SuffissoVerFlex)), "Verifica a Flessione");
    if (tipoRes == "VERPRESSOFLESSIONE")
        return VerificheMaschi(Analisi::LeggiVerPFlex(FileRisultati(Analisi::SuffissoVerPFlex)), "Verifica a PressoFlessione");
    if (tipoRes == "VERSISMAORTO")
        return VerificheMaschi(Analisi::LeggiSismaOrtogonale(FileRisultati(Analisi::SuffissoSismaOrtogonale)),
                               "Verifica a Sisma Ort.");
    // Reached by any other request text; it may end with a message instead of a map.
    return VerificaSettiSLU();
}

}  // namespace risultati
