/*
 * Answers whether the current selection allows a command, reading the Sel flags of nodes and
 * panels and showing a message on refusal. The node deletion check also follows each panel's two
 * end keys back to the selected nodes. The flags themselves are not changed here.
 */
#include "editing/selezioni.h"

#include "model/globals.h"
#include "model/nodi.h"
#include "model/quote.h"
#include "platform/messageboxes.h"
#include "view3d/statoselezione.h"

#include <map>
#include <utility>
#include <vector>

namespace cad {

int32_t NodoSelezionatoUnico()
{
    // Positions start at 1, which leaves 0 free to mean that no single node was found.
    const Cnodi& nodi = globals::Required(globals::NodiEdificio);
    int32_t trovato = 0;
    for (int32_t i = 1; i <= nodi.Count(); ++i) {
        if (!nodi.Item(i)->Sel)
            continue;
        // A second selected node settles the answer, so the scan stops there; the tool is ended
        // before the message appears.
        if (trovato != 0) {
            FineStrumento(globals::ModoStrumento::Nessuno);
            platform::ShowMessage("Sono stati selezionati più nodi - E' necessario avere un solo nodo selezionato");
            return 0;
        }
        trovato = i;
    }
    return trovato;
}

bool NodiCancellabili()
{
    // Selected nodes in collection order, each with the keys of the panels that use it.
    std::vector<std::pair<std::string, std::vector<std::string>>> usati;
    // Maps a node key to its index in `usati`, giving quick lookup by key while the message keeps
    // the collection order.
    std::map<std::string, size_t> posto;
    for (const auto& nodo : globals::Required(globals::NodiEdificio))
        if (nodo->Sel) {
            posto[nodo->IDCHIAVE] = usati.size();
            usati.push_back({nodo->IDCHIAVE, {}});
        }
    // Both ends of each panel are looked up, so a panel joining two selected nodes is listed under
    // both.
    for (const auto& quota : globals::Required(globals::QuoteEdificio))
        for (const auto& pannello : *quota->Muro)
            for (const std::string* estremo : {&pannello->ini, &pannello->fin})
                if (auto it = posto.find(*estremo); it != posto.end())
                    usati[it->second].second.push_back(pannello->IDCHIAVE);
    std::string righe;
    for (const auto& [nodo, pannelli] : usati) {
        if (pannelli.empty())
            continue;
        // Completes the word for one panel or several, as in "Nodo 3: pannello 5" or "Nodo 3:
        // pannelli 5, 8".
        righe += "\r\nNodo " + nodo + ": pannell" + (pannelli.size() == 1 ? "o " : "i ");
        for (size_t i = 0; i < pannelli.size(); ++i)
            righe += (i ? ", " : "") + pannelli[i];
    }
    // Empty both when no node is selected and when no panel uses the selected ones; deletion is
    // allowed in either case.
    if (righe.empty())
        return true;
    platform::ShowMessage("Impossibile cancellare nodi usati da pannelli: cancellare prima i pannelli." + righe,
                          platform::ButtonSet::Ok, platform::Icon::Exclamation);
    return false;
}

std::string AstaSelezionata() { return {}; }

}  // namespace cad

namespace GestioneMuri {

bool VerificaSelezionePannelli()
{
    // The first selected panel is enough, so the message appears only after all storeys were
    // searched in vain.
    for (const auto& quota : globals::Required(globals::QuoteEdificio))
        for (const auto& pannello : *quota->Muro)
            if (pannello->Sel)
                return true;
    platform::ShowMessage("Nessun Pannello selezionato - Impossibile proseguire.");
    return false;
}

}  // namespace GestioneMuri
