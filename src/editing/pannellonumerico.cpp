/*
 * Adds a panel to the active storey from a typed thickness and two node keys. The checks run from
 * the boxes to the nodes, then the material, then the positions of the two ends; a return before
 * the end leaves the model untouched, and the result tells the window which check stopped it. Only
 * a panel that passes them all is aligned with the other storeys and appended.
 */
#include "editing/pannellonumerico.h"

#include "calculation/invalidacalcolo.h"
#include "editing/attributipannelli.h"
#include "editing/nuovopannello.h"
#include "model/coincidenze.h"
#include "model/globals.h"
#include "model/nodi.h"
#include "model/quote.h"
#include "platform/messageboxes.h"
#include "view3d/schermovista.h"

namespace editing {

namespace {

void VerificaInput(const std::string& testo)
{
    platform::ShowMessage(testo, platform::ButtonSet::Ok, platform::Icon::Exclamation, "Verifica input");
}

// The last panel of another storey between the same two nodes gives the direction.
void Allinea(std::string& ini, std::string& fin)
{
    const CQuote& quote = globals::Required(globals::QuoteEdificio);
    // The scan goes on after a swap with the keys as they now stand, which is why the last match
    // decides. For A-B, a panel B-A on storey 1 turns the keys to B-A, and a panel A-B on storey 3
    // turns them back.
    for (int32_t s = 1; s <= quote.Count(); ++s) {
        if (s == globals::QuotaAttiva)
            continue;
        for (const auto& pannello : *quote.Item(s)->Muro)
            if (pannello->fin == ini && pannello->ini == fin)
                std::swap(ini, fin);
    }
}

}  // namespace

std::string PreparaPannelloNumerico()
{
    const CQuote& quote = globals::Required(globals::QuoteEdificio);
    for (int32_t s = 1; s <= quote.Count(); ++s)
        for (const auto& pannello : *quote.Item(s)->Muro)
            pannello->Ved = s == globals::QuotaAttiva;
    OpenGL::RidisegnaVista();
    const int32_t attiva = globals::QuotaAttiva;
    return "Quota n°" + std::to_string(attiva) + " (" + std::to_string(quote.Item(attiva)->Quota) + " cm)";
}

EsitoPannelloNumerico InserisciPannelloNumerico(const std::string& spessore, const std::string& ini,
                                                const std::string& fin)
{
    EsitoPannelloNumerico esito{{}, true, true, false, false, ini, fin};
    dialogs::LetturaCaselle lettura;
    const auto cm = lettura.Intero16(0, spessore, SpessoreAmmesso);
    // The keys must read as numbers to pass, but the nodes are then looked up by the text as
    // typed.
    lettura.Numero(1, ini);
    lettura.Numero(2, fin);
    esito.caselle = lettura.Esito();
    if (!lettura.Valide())
        return esito;
    const Cnodi& nodi = globals::Required(globals::NodiEdificio);
    // Both keys are looked up before the material is tested, so the two flags are right even when
    // the missing material ends the call.
    esito.nodoI = nodi.ContainsKey(ini);
    esito.nodoJ = nodi.ContainsKey(fin);
    if (globals::MaterialeAttivo.empty()) {
        platform::ShowMessage("Attenzione, non è stata definito alcuna MATERIALE ATTIVO. \rPrima di proseguire è "
                              "indispensabile definire un MATERIALE ATTIVO",
                              platform::ButtonSet::Ok, platform::Icon::Exclamation, "ERRORE");
        esito.apriMateriali = true;
        return esito;
    }
    if (!esito.nodoI || !esito.nodoJ)
        return esito;
    if (ini == fin) {
        VerificaInput("Il nodo iniziale e il nodo finale coincidono: un pannello deve unire due nodi diversi.");
        return esito;
    }
    // Two different keys may still name nodes at one place, which the comparison of the texts
    // above cannot tell.
    if (cad::NelloStessoPunto(ini, fin)) {
        VerificaInput("Il nodo iniziale e il nodo finale stanno nello stesso punto, a meno di 0.5 cm l'uno "
                      "dall'altro: un pannello deve unire due punti diversi.");
        return esito;
    }
    const int32_t attiva = globals::QuotaAttiva;
    if (const auto rifiuto = cad::RifiutoNuovoPannello(attiva, ini, fin)) {
        VerificaInput(*rifiuto);
    } else {
        Allinea(esito.ini, esito.fin);
        // The panel starts without an opening, and only storey 1 gives it a magrone width; on the
        // storeys above it is 0.
        NuovoPannello(attiva, esito.ini, esito.fin, *cm, globals::MaterialeAttivo, {},
                      attiva == 1 ? globals::LarghezzaMagrone : 0);
    }
    esito.eseguito = true;
    cad::InvalidaCalcolo();
    return esito;
}

}  // namespace editing
