/*
 * Checks the boxes of a storey-level entry one after another and, when they all pass, turns them
 * into a text row for the storey list. The level is read first and compared with the confirmed
 * storeys in globals::QuoteBak, then come the slab thickness and the kerb weight. The first
 * failure ends the run and names the box to mark, so the result holds either a row or a box. The
 * model's storeys are only read here.
 */
#include "editing/quotanuova.h"

#include "dialogs/letturacaselle.h"
#include "editing/verifichequote.h"
#include "model/globals.h"
#include "model/quote.h"
#include "model/regolequota.h"
#include "platform/messageboxes.h"
#include "textio/numbers.h"

namespace editing {

namespace {

using platform::ButtonSet;
using platform::Icon;

void Avvisa(const std::string& testo, const std::string& titolo = platform::ApplicationTitle)
{
    platform::ShowMessage(testo, ButtonSet::Ok, Icon::Exclamation, titolo);
}

// Counterpart of MessaggioQuota for an edited storey: the advice speaks of the "Quota Modificata"
// instead of the new one.
std::string MessaggioModifica(const std::string& prima)
{
    return prima + "\r\nCambia l'altezza della Quota Modificata,\r\no scegli Annulla dalla finestra di dialogo.";
}

// The first refusal of a level against the confirmed storeys, nullopt when it passes.
std::optional<std::string> RifiutoLivello(int16_t livello, int modificata)
{
    // QuoteBak may be unset; it then counts as no confirmed storeys, and a new level passes
    // without comparison.
    const CQuote* bak = globals::QuoteBak.get();
    const int32_t confermate = bak ? bak->Count() : 0;
    // A new storey may only go on top, so the last confirmed level alone decides. With a top of
    // 600, 600 is refused as coincident and 450 as intermediate, while 900 passes.
    if (modificata == 0) {
        if (confermate == 0)
            return std::nullopt;
        const int16_t cima = bak->Item(confermate)->Quota;
        if (livello == cima)
            return MessaggioQuota("Quota coincidente. ");
        if (livello < cima)
            return MessaggioQuota("Impossibile inserire delle Quote intermedie. ");
        return std::nullopt;
    }
    const std::string questa = "La Quota " + std::to_string(modificata);
    // An edited level must stay strictly between its neighbours. With 300, 600 and 900 confirmed,
    // storey 2 may take 301 to 899. Its own old level matches neither test, so leaving it
    // unchanged passes.
    for (int32_t b = 1; b <= confermate; ++b) {
        const int16_t altra = bak->Item(b)->Quota;
        const std::string quella = " Quota " + std::to_string(b) + ". ";
        if (b < modificata && livello <= altra)
            return MessaggioModifica(questa + " ha un'altezza inferiore o uguale alla" + quella);
        if (b > modificata && livello >= altra)
            return MessaggioModifica(questa + " ha un'altezza superiore o uguale alla" + quella);
    }
    return std::nullopt;
}

}  // namespace

EsitoQuota ConfermaQuota(const CampiQuota& campi, int modificata)
{
    const std::optional<int16_t> livello = dialogs::LetturaCaselle().Intero16(0, campi.quota, dialogs::NonNegativo);
    if (!livello)
        return {std::nullopt, CasellaQuota::Quota};
    if (const std::optional<std::string> rifiuto = RifiutoLivello(*livello, modificata)) {
        Avvisa(*rifiuto, "Attenzione ");
        return {std::nullopt, CasellaQuota::Quota};
    }
    // Empty text is caught before the tolerant reading so that it gets its own message.
    if (campi.solaio.empty()) {
        Avvisa("Inserire lo spessore del solaio.");
        return {std::nullopt, CasellaQuota::Solaio};
    }
    // The slab thickness is kept as a Single in the row and as 16 bits in the storey.
    const std::optional<float> solaio = dialogs::LetturaCaselle().Tollerante(0, campi.solaio, SpessoreSolaioAmmesso);
    if (!solaio)
        return {std::nullopt, CasellaQuota::Solaio};
    // The level is compared with the slab thickness just read; equality passes, so level 30
    // accepts a slab of 30.
    if (*livello < *solaio) {
        Avvisa("Il cordolo è maggiore della quota assegnata.");
        return {std::nullopt, CasellaQuota::Solaio};
    }
    if (campi.cordolo.empty()) {
        Avvisa("Inserire il peso specifico del cordolo.");
        return {std::nullopt, CasellaQuota::Cordolo};
    }
    const std::optional<float> cordolo = dialogs::LetturaCaselle().Tollerante(0, campi.cordolo, PesoCordoloAmmesso);
    if (!cordolo)
        return {std::nullopt, CasellaQuota::Cordolo};
    // One thickness text fills two fields of the row, which therefore start out equal.
    const std::string spessore = textio::SingleToText(*solaio);
    RigaQuota riga{"", textio::IntegerToText(*livello), campi.sismico ? "SI" : "NO", campi.vedi, campi.colore,
                   spessore, spessore, textio::SingleToText(*cordolo)};
    return {std::move(riga), std::nullopt};
}

}  // namespace editing
