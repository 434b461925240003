/*
 * Builds the maps that colour panels by a property of their own. Each one first gathers the list
 * of values that become legend rows, then Classifica writes the rows and looks up every panel's
 * value in that list. The thickness and material maps only read the model, while the slenderness
 * map first loads its values from a result file into the piers.
 */
#include "results/mappeproprieta.h"

#include "model/globals.h"
#include "model/materiali.h"
#include "model/quote.h"
#include "projectfiles/suffissi.h"
#include "resultfiles/percorsorisultati.h"
#include "resultfiles/recordstatici.h"
#include "results/elementimappa.h"
#include "textio/numbers.h"

#include <algorithm>

namespace risultati {

namespace {

// Row k of the legend for each value, and every panel whose value is value k in its colour.
template <class V, class Testo, class ValoreDi>
void Classifica(MappaColori& mappa, const std::vector<V>& valori, Testo&& testo, ValoreDi&& valoreDi)
{
    for (std::size_t k = 0; k < valori.size(); ++k)
        mappa.legenda.push_back({ColoreRiga(k + 1), testo(valori[k])});
    for (const auto& quota : globals::Required(globals::QuoteEdificio))
        for (const auto& pannello : *quota->Muro) {
            const std::optional<V> valore = valoreDi(*pannello);
            // A panel with no value, or with one not in the list, gets no entry and stays neutral.
            // If the list repeats a value, the first row takes all its panels.
            const auto trovato = valore ? std::find(valori.begin(), valori.end(), *valore) : valori.end();
            if (trovato != valori.end())
                mappa.colori.emplace_back(pannello, ColoreRiga(static_cast<std::size_t>(trovato - valori.begin()) + 1));
        }
}

template <class V>
void AggiungiNuovo(std::vector<V>& valori, const V& valore)
{
    // Keeps the order of first occurrence, which becomes the row order unless the caller sorts.
    if (std::find(valori.begin(), valori.end(), valore) == valori.end())
        valori.push_back(valore);
}

std::optional<std::string> SnellezzaPrimoMaschio(const Cpannello& pannello)
{
    // Item counts from 1, so a panel without piers must be turned away before Item(1).
    if (pannello.MaschioPannello->Count() == 0)
        return std::nullopt;
    return pannello.MaschioPannello->Item(1)->Snellezza();
}

}  // namespace

MappaColori MappaSpessore()
{
    std::vector<int16_t> spessori;
    for (const auto& quota : globals::Required(globals::QuoteEdificio))
        for (const auto& pannello : *quota->Muro)
            AggiungiNuovo(spessori, pannello->spessore);
    // Sorted before the rows are numbered: thicknesses 30, 15, 30 give 15 in row 1 and 30 in row
    // 2.
    std::sort(spessori.begin(), spessori.end());
    MappaColori mappa;
    mappa.titolo = spessori.size() > 1 ? " Vedi Spessori" : "Vedi Spessori";
    Classifica(
        mappa, spessori, [](int16_t s) { return textio::IntegerToText(s) + "  cm"; },
        [](const Cpannello& p) { return std::optional<int16_t>(p.spessore); });
    return mappa;
}

MappaColori MappaMateriale()
{
    std::vector<std::string> descrizioni;
    for (const auto& materiale : globals::Required(globals::MaterialiEdificio))
        descrizioni.push_back(materiale->descr);
    MappaColori mappa;
    mappa.titolo = "Vedi Materiali";
    Classifica(
        mappa, descrizioni, [](const std::string& d) { return d; },
        [](const Cpannello& p) { return std::optional<std::string>(p.mat); });
    return mappa;
}

std::optional<MappaColori> MappaSnellezza()
{
    // Record i belongs to pier i of this list, so its order must match that of the file.
    const std::vector<MaschioMappa> maschi = MaschiInOrdine();
    const auto letto = Analisi::LeggiParMasc(Analisi::FileRisultati(projectfiles::SuffissoParMaschi));
    if (!LettoPer(letto, maschi.size()))
        return std::nullopt;
    const auto numero = [](const Analisi::RecordParMasc& r) { return textio::ParseNumber(r.snellezza).has_value(); };
    // All the records needed are checked before the first one is stored, so an unreadable number
    // leaves the piers' slenderness as it was.
    if (!std::all_of(letto.record.begin(), letto.record.begin() + static_cast<std::ptrdiff_t>(maschi.size()), numero)) {
        projectfiles::SegnalaFile(projectfiles::MessaggioLettura, letto.file);
        return std::nullopt;
    }
    for (std::size_t i = 0; i < maschi.size(); ++i)
        maschi[i].maschio->SetSnellezza(letto.record[i].snellezza);
    // Values are told apart by the text the piers hold; rounding to two decimals affects only the
    // label.
    std::vector<std::string> testi;
    for (const MaschioMappa& m : maschi)
        if (m.primo)
            AggiungiNuovo(testi, m.maschio->Snellezza());
    MappaColori mappa;
    mappa.titolo = "Vedi Snellezza";
    Classifica(
        mappa, testi, [](const std::string& t) { return TestoSnellezza(textio::TextToDouble(t)); },
        SnellezzaPrimoMaschio);
    return mappa;
}

std::string TestoSnellezza(double valore)
{
    std::string testo = textio::FixedToText(valore, 2);
    // Just one zero is dropped, so a decimal always remains: "12.00" becomes "12.0".
    if (testo.back() == '0')
        testo.pop_back();
    // The sign is skipped to find the leading zero: -0.25 gives "-.25", while "10.5" is left alone
    // because it does not begin with "0.".
    const std::size_t zero = testo.front() == '-' ? 1 : 0;
    if (testo.compare(zero, 2, "0.") == 0)
        testo.erase(zero, 1);
    return testo;
}

}  // namespace risultati
