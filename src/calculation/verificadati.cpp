#include "calculation/verificadati.h"

#include "model/globals.h"
#include "model/quote.h"
#include "model/sisma.h"
#include "platform/messageboxes.h"
#include "textio/numbers.h"

#include <string>

namespace Analisi {
namespace {

using platform::ButtonSet;
using platform::Icon;

// Fewer panels than this on a storey and the building is not braced as a box.
constexpr int32_t PannelliControvento = 4;

// Node keys are decimal texts; "7" and "7.0" name the same node. A key that is no number
// can only match itself.
bool StessoNodo(const std::string& a, const std::string& b)
{
    const auto x = textio::ParseNumber(a);
    const auto y = textio::ParseNumber(b);
    if (x && y)
        return *x == *y;
    return a == b;
}

bool Poggia(const Cpannello& sopra, const Cpannello& sotto)
{
    return (StessoNodo(sotto.ini, sopra.ini) || StessoNodo(sotto.ini, sopra.fin)) &&
           (StessoNodo(sotto.fin, sopra.fin) || StessoNodo(sotto.fin, sopra.ini));
}

bool Sostenuto(const Cpannello& pannello, const Cquota& sotto)
{
    for (const auto& candidato : *sotto.Muro)
        if (Poggia(pannello, *candidato))
            return true;
    return false;
}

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
    for (int32_t k = 2; k <= quote.Count(); ++k) {
        const Cquota& quota = *quote.Item(k);
        for (const auto& pannello : *quota.Muro) {
            if (!Sostenuto(*pannello, *quote.Item(k - 1))) {
                MostraDiscontinuita(*pannello, k, quota);
                return false;
            }
        }
    }
    return true;
}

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
    if (globals::Required(globals::ParametriSismici).Verifica <= 0)
        return esito;
    if (!OgniQuotaHaAlmeno(quote, 1)) {
        esito.VerificaQuote = false;
        platform::ShowMessage("Presenza di una quota senza pannelli. \r\n"
                              "Controlla che per ogni quota siano presenti dei Pannelli",
                              ButtonSet::Ok, Icon::Exclamation, "Attenzione ");
        return esito;
    }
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
