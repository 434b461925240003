/*
 * Walks the load items of the building twice with one visitor mechanism: a first pass checks each
 * item and stops at a faulty one, a second appends the reduced loads to the piers. The second pass
 * starts only when the first has ended without a fault, so a stop leaves the pier lists as they
 * were. CaricoElementareMaschio does the reduction for one item and one pier.
 */
#include "verticalloads/assegnacarichi.h"

#include "model/carichicasi.h"
#include "model/globals.h"
#include "model/quote.h"
#include "textio/numbers.h"
#include "verticalloads/arresto.h"
#include "verticalloads/ripartiscicarico.h"

#include <functional>
#include <optional>
#include <string>

namespace Analisi {
namespace {

// Calls `visita` for every load item of every panel: storey i, panel j, case K, item e
// (1-based), in model order; stops when it returns false.
using Visita = std::function<bool(int16_t i, int16_t j, Cpannello&, int16_t K, int16_t e,
                                  const CaricoAsta&)>;

// False only when the visitor returned false; a building without load items gives true.
bool VisitaVoci(const Visita& visita)
{
    const CQuote& quote = globals::Required(globals::QuoteEdificio);
    for (int16_t i = 1; i <= quote.Count(); ++i) {
        const Cpannelli& muro = *quote.Item(i)->Muro;
        for (int16_t j = 1; j <= muro.Count(); ++j) {
            Cpannello& pannello = *muro.Item(j);
            for (int16_t K = 1; K <= NumeroCasiCarico; ++K) {
                const CaricoAste& voci = *pannello.Carico(K);
                for (int16_t e = 1; e <= voci.Count(); ++e)
                    if (!visita(i, j, pannello, K, e, *voci.Item(e)))
                        return false;
            }
        }
    }
    return true;
}

// The key is tested before the numbers, so an item with both faults is reported for its missing
// base load.
std::optional<std::string> DifettoVoce(const CaricoAsta& voce)
{
    if (!CaricoBaseDi(voce.TipoCarico))
        return "Carico base inesistente: " + voce.TipoCarico;
    if (!textio::ParseNumber(voce.IncidenzaSolaio) || !textio::ParseNumber(voce.Ecc))
        return std::string("Valore non numerico in un carico applicato al pannello.");
    return std::nullopt;
}

bool VociValide()
{
    return VisitaVoci([](int16_t i, int16_t, Cpannello& pannello, int16_t, int16_t,
                         const CaricoAsta& voce) {
        const auto difetto = DifettoVoce(voce);
        if (difetto)
            MostraArresto(TitoloVerificaInput,
                          TestoArresto(*difetto, Posizione(i, pannello.IDCHIAVE)));
        // False ends the walk, so one box is shown however many items are faulty.
        return !difetto;
    });
}

void AggiungiAlMaschio(int16_t i, int16_t j, Cpannello& pannello, int16_t K, int16_t e,
                       const CaricoAsta& voce, int16_t maschio, int16_t buco)
{
    // The item is named by its positions, not passed: i, j, K and e must be those at which voce
    // stands.
    const CaricoElementare carico = CaricoElementareMaschio(i, j, maschio, K, e, buco);
    const float incidenza = textio::TextToSingle(voce.IncidenzaSolaio);
    pannello.MaschioPannello->Item(maschio)->Carico(K)->Add(
        voce.TipoCarico, carico.N, carico.Ecc, carico.M, carico.QOrtog, incidenza);
}

}  // namespace

bool AssegnaCarichiMaschi()
{
    if (!VociValide())
        return false;
    // The result can be ignored, as this visitor always returns true.
    VisitaVoci([](int16_t i, int16_t j, Cpannello& pannello, int16_t K, int16_t e,
                  const CaricoAsta& voce) {
        // Whether the panel has one pier or two is decided by BucoL alone.
        if (pannello.BucoL == 0) {
            AggiungiAlMaschio(i, j, pannello, K, e, voce, 1, 0);
        } else {
            // buco is 1 for both piers of a split panel and 0 for a single pier, while maschio
            // tells the two apart.
            AggiungiAlMaschio(i, j, pannello, K, e, voce, 1, 1);
            AggiungiAlMaschio(i, j, pannello, K, e, voce, 2, 1);
        }
        return true;
    });
    return true;
}

}  // namespace Analisi
