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

namespace editing {

namespace {

// The node at the point, or a new one made there; its key.
std::string NodoIn(double x, double y)
{
    return globals::Required(globals::NodiEdificio).Item(TrovaOAggiungiNodo(x, y, 0, "").posizione)->IDCHIAVE;
}

std::string NodoSpostato(const std::string& chiave, int k, const CopiaPannelli& copia)
{
    const Cnodo& nodo = *globals::Required(globals::NodiEdificio).Item(chiave);
    return NodoIn(k * copia.dX + nodo.X, k * copia.dY + nodo.Y);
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

int32_t EseguiCopiaPannelli(const CopiaPannelli& copia)
{
    const CQuote& quote = globals::Required(globals::QuoteEdificio);
    int32_t fatti = 0;
    for (int k = 1; k <= copia.copie; ++k)
        for (int32_t s = 1; s <= quote.Count(); ++s) {
            const Cpannelli& muro = *quote.Item(s)->Muro;
            const int32_t pannelli = muro.Count();
            for (int32_t p = 1; p <= pannelli; ++p) {
                const Cpannello& sorgente = *muro.Item(p);
                if (!sorgente.Sel)
                    continue;
                const std::string ini = NodoSpostato(sorgente.ini, k, copia);
                const std::string fin = NodoSpostato(sorgente.fin, k, copia);
                if (cad::NelloStessoPunto(ini, fin) || cad::RifiutoNuovoPannello(s, ini, fin))
                    continue;
                NuovoPannello(s, ini, fin, sorgente.spessore, sorgente.mat, ForoDi(sorgente, copia.fori),
                              s == 1 ? sorgente.Magrone() : 0);
                ++fatti;
            }
        }
    cadgl::AnnullaSelezione();
    cad::InvalidaCalcolo();
    cad::FineStrumento(globals::ModoStrumento::Nessuno);
    return fatti;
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
