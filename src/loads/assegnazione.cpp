/*
 * Lists the base loads of the global model by set, finds them by key, and changes panels to apply
 * a load or to select those that carry one. LeggiLarghezza checks a typed width; AssegnaCarico
 * applies the width it is given without a check of its own. Panels are chosen by their Sel flag,
 * which AssegnaCarico reads and SelezionaPannelliCaricati overwrites.
 */
#include "loads/assegnazione.h"

#include "calculation/invalidacalcolo.h"
#include "dialogs/letturacaselle.h"
#include "loads/catalogo.h"
#include "loads/purgacarichi.h"
#include "model/carichicasi.h"
#include "model/caricoaste.h"
#include "model/carichi.h"
#include "model/globals.h"
#include "model/pannelli.h"
#include "model/quote.h"
#include "model/regolecarico.h"
#include "model/setcarichi.h"
#include "textio/numbers.h"

namespace carichi {

std::vector<NodoSet> AlberoCarichi()
{
    std::vector<NodoSet> albero;
    const auto& carichi = globals::Required(globals::CarichiBase);
    int32_t s = 0;
    for (const auto& set : globals::Required(globals::ElencoSetCarico)) {
        NodoSet nodo{++s, set->descr, {}};
        int32_t c = 0;
        for (const auto& carico : carichi) {
            // Advances for loads of other sets too, so it is the position in the whole collection:
            // with loads of sets 10, 20 and 10, the nodes of set 10 get positions 1 and 3.
            ++c;
            if (carico->SetCarico == set->IDCHIAVE)
                nodo.carichi.push_back({c, carico->IDCHIAVE, carico->descr});
        }
        albero.push_back(std::move(nodo));
    }
    return albero;
}

const Ccarico* CaricoBase(int32_t chiave)
{
    const auto& carichi = globals::Required(globals::CarichiBase);
    const std::string testo = textio::IntegerToText(chiave);
    return carichi.ContainsKey(testo) ? carichi.Item(testo).get() : nullptr;
}

bool ChiedeSegno(const Ccarico& carico) { return carico.p5 != 0; }

bool SolaioConLarghezza(const Ccarico& carico) { return carico.Tipo == TipoSolaio; }

std::optional<float> LeggiLarghezza(std::string_view testo)
{
    const auto valore = dialogs::LeggiSingolo(testo);
    if (!valore || !LarghezzaSolaioAmmessa(*valore))
        return std::nullopt;
    return valore;
}

int32_t AssegnaCarico(const Ccarico& carico, float segno, float larghezza)
{
    globals::SegnoEccSolaio = segno;
    int32_t assegnati = 0;
    const std::string chiave = textio::IntegerToText(carico.IDCHIAVE);
    const float incidenza = SolaioConLarghezza(carico) ? larghezza : 1;
    // CasoCarico counts from 0 and the panel lists from 1, so case 2 goes into list 3. A case
    // outside the range assigns nothing and returns 0, yet the results are still invalidated.
    if (carico.CasoCarico >= 0 && carico.CasoCarico < NumeroCasiCarico) {
        for (const auto& quota : globals::Required(globals::QuoteEdificio))
            for (const auto& pannello : *quota->Muro)
                if (pannello->Sel) {
                    pannello->Carico(static_cast<int16_t>(carico.CasoCarico + 1))->Add(chiave, 0, segno, 0, 0, incidenza);
                    ++assegnati;
                }
    }
    cad::InvalidaCalcolo();
    return assegnati;
}

int32_t SelezionaPannelliCaricati(int32_t chiave)
{
    int32_t selezionati = 0;
    PerOgniPannello([&](int32_t, Cpannello& pannello) {
        // Assigned either way rather than only set to true, so that panels without the load lose
        // an earlier selection.
        pannello.Sel = PortaCarico(pannello, chiave);
        selezionati += pannello.Sel ? 1 : 0;
    });
    return selezionati;
}

}  // namespace carichi
