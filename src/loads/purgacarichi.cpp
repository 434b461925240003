#include "loads/purgacarichi.h"

#include "loads/assegnazione.h"

#include "model/carichicasi.h"
#include "model/caricoaste.h"
#include "model/globals.h"
#include "model/pannelli.h"
#include "model/quote.h"


namespace carichi {
namespace {

template <class Azione>
void PerOgniLista(Azione azione)
{
    for (const auto& quota : globals::Required(globals::QuoteEdificio))
        for (const auto& pannello : *quota->Muro)
            for (int16_t k = 1; k <= NumeroCasiCarico; ++k)
                azione(*pannello->Carico(k));
}

}  // namespace

int32_t RimuoviCarichiEliminati(const std::set<int32_t>& chiaviRimaste)
{
    int32_t rimossi = 0;
    PerOgniLista([&](CaricoAste& lista) {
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
    PerOgniLista([&](const CaricoAste& lista) { trovati = trovati || lista.Count() > 0; });
    return trovati;
}

}  // namespace carichi
