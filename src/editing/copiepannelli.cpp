#include "editing/copiepannelli.h"

#include "calculation/invalidacalcolo.h"
#include "editing/nuovopannello.h"
#include "editing/operazioninodi.h"
#include "model/coincidenze.h"
#include "model/globals.h"
#include "model/nodi.h"
#include "model/quote.h"
#include "platform/messageboxes.h"
#include "view3d/selezione.h"
#include "view3d/statoselezione.h"

#include <optional>
#include <utility>

namespace editing {

namespace {

// An end of a copy: the key of the node it joins, and whether the copy made that node.
struct Estremo {
    std::string chiave;
    bool fatto = false;
};

// The node at k steps from node `chiave`, found or else made there.
Estremo EstremoSpostato(const std::string& chiave, int k, const CopiaPannelli& copia)
{
    const Cnodi& nodi = globals::Required(globals::NodiEdificio);
    const Cnodo& nodo = *nodi.Item(chiave);
    const NodoNelPunto punto = TrovaOAggiungiNodo(k * copia.dX + nodo.X, k * copia.dY + nodo.Y, 0, "");
    return {nodi.Item(punto.posizione)->IDCHIAVE, punto.aggiunto};
}

// Why a copy is skipped, and whether a panel of its storey is in its way.
struct Salto {
    std::string motivo;
    bool pannello = false;
};

std::optional<Salto> SaltoDellaCopia(int32_t quota, const std::string& ini, const std::string& fin)
{
    if (cad::NelloStessoPunto(ini, fin))
        return Salto{"Il nodo iniziale e il nodo finale della copia cadrebbero nello stesso punto.", false};
    if (auto rifiuto = cad::RifiutoNuovoPannello(quota, ini, fin))
        return Salto{std::move(*rifiuto), true};
    return std::nullopt;
}

// Copy k of `sorgente`, a panel of storey `quota`, made; or why it is skipped. The rules of a new
// panel read nodes, so the copy's ends stand before it is judged; a skipped copy takes back the
// nodes it made, and the next new node takes the key it would have had without them.
std::optional<Salto> CopiaUna(int32_t quota, const Cpannello& sorgente, int k, const CopiaPannelli& copia)
{
    const Estremo ini = EstremoSpostato(sorgente.ini, k, copia);
    const Estremo fin = EstremoSpostato(sorgente.fin, k, copia);
    std::optional<Salto> salto = SaltoDellaCopia(quota, ini.chiave, fin.chiave);
    if (!salto) {
        NuovoPannello(quota, ini.chiave, fin.chiave, sorgente.spessore, sorgente.mat, ForoDi(sorgente, copia.fori),
                      quota == 1 ? sorgente.Magrone() : 0);
        return std::nullopt;
    }
    salto->motivo = "Copia del pannello " + sorgente.IDCHIAVE + " della " + VoceQuota(quota) + ": " + salto->motivo;
    Cnodi& nodi = globals::Required(globals::NodiEdificio);
    for (const Estremo* estremo : {&fin, &ini})
        if (estremo->fatto)
            nodi.Remove(estremo->chiave);
    return salto;
}

void Avvisa(const std::string& testo)
{
    platform::ShowMessage(testo, platform::ButtonSet::Ok, platform::Icon::Exclamation, "Attenzione ");
}

}  // namespace

LetturaCopiaPannelli LeggiCopiaPannelli(const std::string& copie, const std::string& dX, const std::string& dY,
                                        bool fori)
{
    dialogs::LetturaCaselle lettura;
    const auto n = lettura.Intero16(0, copie, [](double v) { return v >= 1; });
    const auto x = lettura.Numero(1, dX);
    const auto y = lettura.Numero(2, dY);
    LetturaCopiaPannelli esito{lettura.Esito(), {}};
    if (lettura.Valide())
        esito.copia = {*n, *x, *y, fori};
    return esito;
}

EsitoCopiaPannelli EseguiCopiaPannelli(const CopiaPannelli& copia)
{
    const CQuote& quote = globals::Required(globals::QuoteEdificio);
    EsitoCopiaPannelli esito;
    std::optional<Salto> detto;  // of the first copy a panel was in the way of, or else of the first skipped
    for (int k = 1; k <= copia.copie; ++k)
        for (int32_t s = 1; s <= quote.Count(); ++s) {
            const Cpannelli& muro = *quote.Item(s)->Muro;
            const int32_t pannelli = muro.Count();
            for (int32_t p = 1; p <= pannelli; ++p) {
                if (!muro.Item(p)->Sel)
                    continue;
                std::optional<Salto> salto = CopiaUna(s, *muro.Item(p), k, copia);
                if (!salto) {
                    ++esito.fatte;
                    continue;
                }
                ++esito.saltate;
                if (!detto || (salto->pannello && !detto->pannello))
                    detto = std::move(salto);
            }
        }
    if (detto)
        esito.avviso = "Copie saltate: " + std::to_string(esito.saltate) + " su " +
                       std::to_string(esito.fatte + esito.saltate) + ".\r\n" + detto->motivo;
    cadgl::AnnullaSelezione();
    cad::InvalidaCalcolo();
    cad::FineStrumento(globals::ModoStrumento::Nessuno);
    return esito;
}

bool CopiaPiano(int32_t partenza, int32_t arrivo, bool fori)
{
    const CQuote& quote = globals::Required(globals::QuoteEdificio);
    const auto esiste = [&](int32_t q) { return q >= 1 && q <= quote.Count(); };
    if (!esiste(partenza) || !esiste(arrivo)) {
        Avvisa("Nessuna Quota definita: impossibile copiare i pannelli.");
        return false;
    }
    if (partenza == arrivo) {
        Avvisa("Quota Coincidente.");
        return false;
    }
    if (quote.Item(arrivo)->Muro->Count() > 0) {
        Avvisa("La Quota di Destinazione Contiene Pannelli");
        return false;
    }
    for (const auto& sorgente : *quote.Item(partenza)->Muro)
        NuovoPannello(arrivo, sorgente->ini, sorgente->fin, sorgente->spessore, sorgente->mat,
                      ForoDi(*sorgente, fori), arrivo == 1 ? sorgente->spessore : 0);
    cad::InvalidaCalcolo();
    return true;
}

std::string VoceQuota(int32_t posizione)
{
    return "Quota n° " + std::to_string(posizione) + " (" +
           std::to_string(globals::Required(globals::QuoteEdificio).Item(posizione)->Quota) + " cm)";
}

}  // namespace editing
