/*
 * Walks the applied loads of the whole building to search or prune them. PerOgniPannello visits
 * the panels storey by storey, and PerOgniLista builds on it to reach each panel's list for every
 * load case. The model is reached through globals::QuoteEdificio, which has to be set before a
 * walk.
 */
#include "loads/purgacarichi.h"

#include "model/carichicasi.h"
#include "model/caricoaste.h"
#include "model/globals.h"
#include "model/pannelli.h"
#include "model/quote.h"


namespace carichi {
namespace {

// Load cases are numbered from 1, so the loop runs up to and including NumeroCasiCarico.
template <class Azione>
void PerOgniLista(Azione azione)
{
    PerOgniPannello([&](int32_t, Cpannello& pannello) {
        for (int16_t k = 1; k <= NumeroCasiCarico; ++k)
            azione(*pannello.Carico(k));
    });
}

}  // namespace

void PerOgniPannello(const std::function<void(int32_t quota, Cpannello& pannello)>& azione)
{
    int32_t posizione = 0;
    for (const auto& quota : globals::Required(globals::QuoteEdificio)) {
        ++posizione;
        for (const auto& pannello : *quota->Muro)
            azione(posizione, *pannello);
    }
}

int32_t RimuoviCarichiEliminati(const std::set<int32_t>& chiaviRimaste)
{
    int32_t rimossi = 0;
    PerOgniLista([&](CaricoAste& lista) {
        // Goes from the last item down because a removal shifts the later ones. With three loads,
        // removing item 2 turns item 3 into item 2, but that one has already been checked;
        // counting upwards would skip it.
        for (int32_t k = lista.Count(); k >= 1; --k) {
            const auto chiave = ChiaveApplicata(*lista.Item(k));
            if (!chiave || chiaviRimaste.count(*chiave) == 0) {
                lista.Remove(k);
                ++rimossi;
            }
        }
    });
    return rimossi;
}

bool CiSonoCarichiApplicati()
{
    bool trovati = false;
    // The walk cannot be stopped early; once a load is found, the remaining lists are no longer
    // counted.
    PerOgniLista([&](const CaricoAste& lista) { trovati = trovati || lista.Count() > 0; });
    return trovati;
}

bool PortaCarico(const Cpannello& pannello, int32_t chiave)
{
    for (int16_t k = 1; k <= NumeroCasiCarico; ++k)
        for (const auto& applicato : *pannello.Carico(k))
            if (ChiaveApplicata(*applicato) == chiave)
                return true;
    return false;
}

std::vector<PannelloCaricato> PannelliCheLoPortano(int32_t chiave)
{
    std::vector<PannelloCaricato> pannelli;
    PerOgniPannello([&](int32_t quota, const Cpannello& pannello) {
        if (PortaCarico(pannello, chiave))
            pannelli.push_back({quota, pannello.IDCHIAVE});
    });
    return pannelli;
}

}  // namespace carichi
