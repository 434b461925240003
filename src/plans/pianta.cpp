/*
 * Builds the entities of one storey plan from two sources: the caller's storeys, which fix the
 * order and positions of the panels, and the global building, which supplies their geometry and
 * piers. EntitaPianta checks the storey, then appends panels, node numbers and title to one
 * vector, in that order. Each panel is first read into a PannelloPianta, its node keys resolved to
 * points, and then drawn by DisegnaPannello.
 */
#include "plans/pianta.h"

#include "model/globals.h"
#include "model/nodi.h"
#include "model/quote.h"
#include "plans/pannellopianta.h"
#include "textio/numbers.h"

#include <set>
#include <string>

namespace plans {

namespace {

PuntoPiano Nodo(const std::string& chiave)
{
    // The result of Item is dereferenced at once, so `chiave` must name a node of the global list.
    const Cnodo& nodo = *globals::Required(globals::NodiEdificio).Item(chiave);
    return {nodo.X, nodo.Y};
}

MaschioPianta Maschio(const CMaschio& maschio) { return {Nodo(maschio.ini), Nodo(maschio.fin), maschio.Lunghezza()}; }

PannelloPianta LeggiPannello(const Cpannello& p, int32_t posizione)
{
    PannelloPianta pannello;
    pannello.Posizione = posizione;
    pannello.I = Nodo(p.ini);
    pannello.J = Nodo(p.fin);
    pannello.dXi = p.dXi;
    pannello.dYi = p.dYi;
    pannello.dXj = p.dXj;
    pannello.dYj = p.dYj;
    pannello.spessore = p.spessore;
    pannello.Lunghezza = p.Lunghezza();
    pannello.BucoB = p.BucoB;
    // An opening at distance 0 from end I leaves one pier: the panel is drawn plain.
    pannello.Forato = p.Buco && p.BucoB != 0 && p.MaschioPannello->Count() == 2;
    if (pannello.Forato)
        pannello.Maschi = {Maschio(*p.MaschioPannello->Item(1)), Maschio(*p.MaschioPannello->Item(2))};
    return pannello;
}

// The nodes the pier derivation made at the edges of the openings.
std::set<std::string> NodiAusiliari()
{
    // The first pier ends and the second begins at an edge of the opening, so these two nodes are
    // collected. Every storey is scanned because the node list is one for the whole building.
    std::set<std::string> chiavi;
    for (const auto& quota : globals::Required(globals::QuoteEdificio))
        for (const auto& pannello : *quota->Muro)
            if (pannello->MaschioPannello->Count() == 2) {
                chiavi.insert(pannello->MaschioPannello->Item(1)->fin);
                chiavi.insert(pannello->MaschioPannello->Item(2)->ini);
            }
    return chiavi;
}

void AggiungiPannelli(std::vector<EntitaDxf>& entita, const Cpannelli& originali, const Cpannelli& derivati)
{
    for (int32_t i = 1; i <= originali.Count(); ++i) {
        // Panels are matched by key, as the two lists may differ. A skipped panel still uses up
        // its position, so the positions handed on can run 1, 2, 4.
        const std::string& chiave = originali.Item(i)->IDCHIAVE;
        if (!derivati.ContainsKey(chiave))
            continue;
        const auto pannello = DisegnaPannello(LeggiPannello(*derivati.Item(chiave), i));
        entita.insert(entita.end(), pannello.begin(), pannello.end());
    }
}

// Every node by its position in the node list, helper nodes left out.
void AggiungiNumeriNodi(std::vector<EntitaDxf>& entita)
{
    const std::set<std::string> ausiliari = NodiAusiliari();
    const Cnodi& nodi = globals::Required(globals::NodiEdificio);
    for (int32_t j = 1; j <= nodi.Count(); ++j) {
        // The number is the position in the full list: with node 2 left out, the plan shows 1 and
        // 3.
        const Cnodo& nodo = *nodi.Item(j);
        if (!ausiliari.contains(nodo.IDCHIAVE))
            entita.push_back(TestoDxf{textio::IntegerToText(j), AltezzaNumeroNodo, {nodo.X + 20, nodo.Y + 20}, 0,
                                      LayerNodi});
    }
}

}  // namespace

std::vector<EntitaDxf> EntitaPianta(int32_t quota, const CQuote& quote)
{
    std::vector<EntitaDxf> entita;
    const CQuote& derivate = globals::Required(globals::QuoteEdificio);
    // Item is reached only for a storey, counted from 1, that both collections have.
    if (quota >= 1 && quota <= quote.Count() && quota <= derivate.Count()) {
        AggiungiPannelli(entita, *quote.Item(quota)->Muro, *derivate.Item(quota)->Muro);
        AggiungiNumeriNodi(entita);
    }
    entita.push_back(TestoDxf{"Quota n°" + textio::IntegerToText(quota), AltezzaTitolo, {100, -150}, 0, LayerTesto});
    return entita;
}

}  // namespace plans
