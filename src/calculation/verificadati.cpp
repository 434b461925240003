/*
 * Tests the panels storey by storey and reports through message boxes and three flags.
 * VerificaDatiStruttura runs the tests in a fixed order: support from below, then, for seismic
 * projects, storeys without panels and storeys with too few. Failing either of the first two
 * returns at once, so the flags of the tests not reached stay true.
 */
#include "calculation/verificadati.h"

#include "calculation/appoggipiano.h"
#include "model/globals.h"
#include "model/quote.h"
#include "model/sisma.h"
#include "platform/messageboxes.h"

#include <string>

namespace Analisi {
namespace {

using platform::ButtonSet;
using platform::Icon;

// Fewer panels than this on a storey and the building is not braced as a box.
constexpr int32_t PannelliControvento = 4;

void MostraDiscontinuita(const Cpannello& pannello, int32_t k, const Cquota& quota)
{
    platform::ShowMessage(
        "Controlla che ogni pannello abbia un corrispettivo pannello inferiore.\r\n"
        "Verifica che non si tratti di strutture con fondazione a gradone.\r\n\r\n"
        "Il Calcolo relativo a strutture con fondazione a gradone\r\n"
        "non è attivo in questa versione.",
        ButtonSet::Ok, Icon::Exclamation, "Struttura Labile");
    platform::ShowMessage("Controlla la congruenza sul pannello " + pannello.IDCHIAVE +
                          " alla quota n. " + std::to_string(k) + " (" +
                          std::to_string(quota.Quota) + " cm)");
}

// False, after its two boxes, at the first panel that stands on no panel of the storey below.
bool Continuita(const CQuote& quote)
{
    // Storeys are numbered from 1 and the first has none below it, so the loop starts at 2 and
    // Item(k - 1) stays in range. With fewer than two storeys it does not run and the result is
    // true.
    for (int32_t k = 2; k <= quote.Count(); ++k) {
        const Cquota& quota = *quote.Item(k);
        const AppoggiPiano sotto(*quote.Item(k - 1));
        for (const auto& pannello : *quota.Muro) {
            if (!sotto.Sostiene(*pannello)) {
                MostraDiscontinuita(*pannello, k, quota);
                return false;
            }
        }
    }
    return true;
}

// The limit itself passes: with pannelli = 4, a storey of 4 panels is accepted and one of 3 is
// not. Without storeys the result is true.
bool OgniQuotaHaAlmeno(const CQuote& quote, int32_t pannelli)
{
    for (const auto& quota : quote)
        if (quota->Muro->Count() < pannelli)
            return false;
    return true;
}

}  // namespace

EsitoVerificaDati VerificaDatiStruttura()
{
    EsitoVerificaDati esito;
    const CQuote& quote = globals::Required(globals::QuoteEdificio);
    if (!Continuita(quote)) {
        esito.VerificaFon = false;
        return esito;
    }
    // A static project ends here, with VerificaQuote and VerificaPan true because they were not
    // tested.
    if (globals::Required(globals::ParametriSismici).Verifica <= AnalisiSismica::SoloStatica)
        return esito;
    if (!OgniQuotaHaAlmeno(quote, 1)) {
        esito.VerificaQuote = false;
        platform::ShowMessage("Presenza di una quota senza pannelli. \r\n"
                              "Controlla che per ogni quota siano presenti dei Pannelli",
                              ButtonSet::Ok, Icon::Exclamation, "Attenzione ");
        return esito;
    }
    // Empty storeys have already returned above, so this box concerns storeys of one to three
    // panels. It only warns, hence no early return.
    if (!OgniQuotaHaAlmeno(quote, PannelliControvento)) {
        esito.VerificaPan = false;
        platform::ShowMessage("Struttura Non Controventata. \r\n"
                              "Controlla che la struttura sia controventata.\r\n"
                              "Il Calcolo verrà comunque eseguito.\r\n"
                              "L'ipotesi di scatolarità risulta violata.",
                              ButtonSet::Ok, Icon::Exclamation, "Attenzione ");
    }
    return esito;
}

}  // namespace Analisi
