#include "verticalloads/controllomodello.h"

#include "model/coincidenze.h"
#include "model/globals.h"
#include "model/nodi.h"
#include "model/pannelli.h"
#include "model/quote.h"
#include "model/trattidoppi.h"
#include "textio/numbers.h"
#include "verticalloads/altezzepiano.h"
#include "verticalloads/arresto.h"
#include "verticalloads/controllovalori.h"
#include "verticalloads/geometriamaschi.h"
#include "verticalloads/pannellisopra.h"

#include <cmath>
#include <cstdint>
#include <unordered_map>
#include <vector>

namespace Analisi {
namespace {

std::optional<std::string> ControllaQuota(int32_t i)
{
    const int32_t H = AltezzaPiano(i);
    if (H < 1 || H > INT16_MAX)
        return TestoArresto(
            "Altezza di interpiano non valida: la quota deve superare quella sottostante.",
            Posizione(i));
    if (AltezzaNetta(i) <= 0)
        return TestoArresto("Altezza netta di interpiano nulla o negativa: lo spessore del solaio "
                            "non è minore dell'altezza di interpiano.",
                            Posizione(i));
    return std::nullopt;
}

// Each pier's length as the pier list keeps it: whole cm, halves to even, in 16 bits.
std::optional<std::string> ControllaMaschi(int32_t i, const Cpannello& pannello)
{
    const GeometriaPannello geometria = CalcolaGeometria(pannello);
    for (std::size_t k = 0; k < geometria.Maschi.size(); ++k) {
        const double lunghezza = std::nearbyint(geometria.Maschi[k].Lunghezza);
        const std::string posizione = Posizione(i, pannello.IDCHIAVE, static_cast<int32_t>(k + 1));
        if (lunghezza < 1)
            return TestoArresto("Maschio di lunghezza nulla.", posizione);
        if (lunghezza > INT16_MAX)
            return TestoArresto("Maschio di lunghezza oltre 32767 cm: " + textio::SingleToText(float(lunghezza))
                                    + " cm, nel pannello dal nodo " + pannello.ini + " al nodo " + pannello.fin
                                    + ". Correggere le coordinate dei nodi.",
                                posizione);
    }
    return std::nullopt;
}

// The end nodes, thickness, length and opening of the panel; then its piers' lengths.
std::optional<std::string> ControllaPannello(int32_t i, const Cpannello& pannello)
{
    const std::string posizione = Posizione(i, pannello.IDCHIAVE);
    const Cnodi& nodi = globals::Required(globals::NodiEdificio);
    for (const std::string* chiave : {&pannello.ini, &pannello.fin})
        if (!nodi.ContainsKey(*chiave))
            return TestoArresto("Nodo di estremità del pannello inesistente: " + *chiave,
                                posizione);
    if (pannello.spessore <= 0)
        return TestoArresto("Spessore del pannello nullo o negativo.", posizione);
    if (cad::NelloStessoPunto(pannello.ini, pannello.fin))
        return TestoArresto("Pannello di lunghezza nulla: i nodi di estremità coincidono.",
                            posizione);
    if (pannello.Buco && AperturaSuNodoI(pannello.BucoL, pannello.BucoB))
        return TestoArresto("L'apertura deve iniziare all'interno del pannello: la sua distanza dal "
                            "nodo I deve essere maggiore di 0.",
                            posizione);
    if (pannello.BucoL != 0
        && (pannello.BucoL < 0 || pannello.BucoB < 0
            || double(pannello.BucoL) + pannello.BucoB > double(pannello.Lunghezza())))
        return TestoArresto("L'apertura non è interna al pannello.", posizione);
    return ControllaMaschi(i, pannello);
}

// The vertical-load chain reads node keys as whole numbers, rounded ("01" and "2.6" are "1" and
// "3"), and the seismic lines as texts: two keys of one such number would be one node to the
// first and two to the second.
std::optional<std::string> ControllaChiaviNodi()
{
    std::unordered_map<int16_t, const std::string*> perNumero;
    for (const auto& nodo : globals::Required(globals::NodiEdificio)) {
        const auto [primo, nuovo] = perNumero.try_emplace(ChiaveNodo(nodo->IDCHIAVE), &nodo->IDCHIAVE);
        if (!nuovo)
            return "Due nodi con chiavi che il calcolo legge come lo stesso numero intero: " + *primo->second
                   + " e " + nodo->IDCHIAVE + ".";
    }
    return std::nullopt;
}

bool StessiNodi(const Cpannello& a, const Cpannello& b)
{
    return (a.ini == b.ini && a.fin == b.fin) || (a.ini == b.fin && a.fin == b.ini);
}

std::string PannelliDoppi(const Cpannello& primo, const Cpannello& secondo, cad::Coincidenza tipo)
{
    const std::string pannelli = "pannelli " + primo.IDCHIAVE + " e " + secondo.IDCHIAVE;
    const std::string nodi = primo.ini + " e " + primo.fin;
    const std::string elimina = "). Eliminare uno dei due pannelli.";
    if (StessiNodi(primo, secondo))
        return "Due pannelli della stessa quota uniscono gli stessi due nodi: " + pannelli + " (nodi " + nodi + elimina;
    const std::string entrambi = " (nodi " + nodi + ", " + secondo.ini + " e " + secondo.fin + elimina;
    if (tipo == cad::Coincidenza::StessiPunti)
        return "Due pannelli della stessa quota hanno gli estremi negli stessi due punti: " + pannelli + entrambi;
    return "Due pannelli della stessa quota si sovrappongono per un tratto: " + pannelli + entrambi;
}

// The seismic walls are built once for each panel of storey 1, from the last panel of each storey
// on its line: a second panel of a storey whose ends stand at the same two places, whatever its
// node keys, or that lies along another over a stretch (a half of it, a short panel on a long
// one), is drawn as one wall with the first but left out of the walls, or counted twice.
// Every end node exists and the panels have a length (ControllaModello).
std::optional<std::string> ControllaPannelliDoppi()
{
    const CQuote& quote = globals::Required(globals::QuoteEdificio);
    for (int32_t i = 1; i <= quote.Count(); ++i) {
        const Cpannelli& muro = *quote.Item(i)->Muro;
        std::vector<cad::TrattoInPianta> tratti;
        tratti.reserve(static_cast<std::size_t>(muro.Count()));
        for (const auto& pannello : muro)
            tratti.push_back(*cad::Tratto(pannello->ini, pannello->fin));
        if (const auto coppia = cad::PrimaCoppiaDoppia(tratti)) {
            const Cpannello& primo = *muro.Item(static_cast<int32_t>(coppia->primo + 1));
            const Cpannello& secondo = *muro.Item(static_cast<int32_t>(coppia->secondo + 1));
            return TestoArresto(PannelliDoppi(primo, secondo, coppia->tipo), Posizione(i));
        }
    }
    return std::nullopt;
}

// Every panel's opening against what the drawing shows (AperturaNascosta).
std::optional<std::string> ControllaAperture()
{
    const CQuote& quote = globals::Required(globals::QuoteEdificio);
    for (int32_t i = 1; i <= quote.Count(); ++i)
        for (const auto& pannello : *quote.Item(i)->Muro)
            if (AperturaNascosta(*pannello))
                return TestoArresto(
                    "Apertura non disegnata: il pannello ha una distanza dal nodo I o una larghezza di "
                    "apertura diversa da 0, ma \"Bucatura\" non è spuntata o la larghezza non è maggiore "
                    "di 0.\r\nPer togliere l'apertura assegnare al pannello con \"Foratura Pannelli\" "
                    "un'apertura che vi sia contenuta, poi togliere la spunta di \"Bucatura:\" nel riquadro "
                    "\"Pannelli\"; per disegnarla assegnarla con \"Foratura Pannelli\".",
                    Posizione(i, pannello->IDCHIAVE));
    return std::nullopt;
}

}  // namespace

std::optional<std::string> ControllaModello()
{
    if (auto anomalia = ControllaChiaviNodi())
        return anomalia;
    const CQuote& quote = globals::Required(globals::QuoteEdificio);
    for (int32_t i = 1; i <= quote.Count(); ++i) {
        if (auto anomalia = ControllaQuota(i))
            return anomalia;
        for (const auto& pannello : *quote.Item(i)->Muro)
            if (auto anomalia = ControllaPannello(i, *pannello))
                return anomalia;
    }
    return std::nullopt;
}

std::optional<std::string> ControllaModelloDisegnato(ValoriLetti letti)
{
    if (auto anomalia = ControllaValori(letti))
        return anomalia;
    if (auto anomalia = ControllaModello())
        return anomalia;
    if (auto anomalia = ControllaPannelliDoppi())
        return anomalia;
    return ControllaAperture();
}

}  // namespace Analisi
