/*
 * Checks the storey rows as a whole and returns the first refusal as text and title, without
 * showing it. VerificaRighe turns the row texts into 16-bit levels, then tests their order, the
 * openings of the existing panels and the visibility of the active storey. The order test comes
 * before the openings because storey heights are differences between neighbouring levels and are
 * positive only when these ascend.
 */
#include "editing/verifichequote.h"

#include "dialogs/letturacaselle.h"
#include "model/globals.h"
#include "model/quote.h"
#include "textio/numbers.h"

namespace editing {

namespace {

inline constexpr const char* Attenzione = "Attenzione ";

std::optional<Rifiuto> VerificaLivelli(const std::vector<int16_t>& livelli)
{
    // Starts at the second level, so an empty list or a single row passes.
    for (std::size_t i = 1; i < livelli.size(); ++i) {
        if (livelli[i] > livelli[i - 1])
            continue;
        // Tells a repeated level from one merely out of order: 300, 600, 300 is reported as
        // coincident, 300, 600, 450 as intermediate.
        for (std::size_t j = 0; j < i; ++j)
            if (livelli[j] == livelli[i])
                return Rifiuto{MessaggioQuota("Quota coincidente. "), Attenzione};
        return Rifiuto{MessaggioQuota("Impossibile inserire delle Quote intermedie. "), Attenzione};
    }
    return std::nullopt;
}

// Every panel of an existing storey, its sill and opening within the storey height.
std::optional<Rifiuto> VerificaBucature(const std::vector<int16_t>& livelli)
{
    const CQuote& quote = globals::Required(globals::QuoteEdificio);
    // Rows and model storeys are paired by position; rows beyond the model's storeys have no
    // panels to check yet, and storeys beyond the rows have no new level.
    const int32_t piani = std::min<int32_t>(quote.Count(), static_cast<int32_t>(livelli.size()));
    for (int32_t i = 1; i <= piani; ++i) {
        // Height above the level below, or above 0 for the first storey: levels 300 and 650 give
        // 300 and 350. An opening whose top equals the height still passes.
        const int altezza = livelli[i - 1] - (i > 1 ? livelli[i - 2] : 0);
        for (const auto& pannello : *quote.Item(i)->Muro)
            if (altezza < pannello->BucoHv + pannello->BucoH) {
                const std::string n = std::to_string(i);
                return Rifiuto{"Le Bucature presenti alla Quota " + n + " sono maggiori dell'altezza di Piano.\r\n"
                                   "Impossibile procedere.\r\nModificare l'altezza relativa alla Quota " + n + ".",
                               Attenzione};
            }
    }
    return std::nullopt;
}

}  // namespace

std::optional<int16_t> LivelloRiga(const std::string& testo)
{
    // Reading tolerates loose text; nullopt comes only from the rounding, when the number does not
    // fit 16 bits.
    return dialogs::Arrotonda16(dialogs::LeggiTollerante(testo));
}

std::string MessaggioQuota(const std::string& prima)
{
    return prima + "\r\nCambia l'altezza della Nuova Quota,\r\no scegli Annulla dalla finestra di dialogo.";
}

std::optional<Rifiuto> VerificaRighe(const std::vector<RigaQuota>& righe)
{
    std::vector<int16_t> livelli;
    for (const RigaQuota& riga : righe) {
        const std::optional<int16_t> livello = LivelloRiga(riga.quota);
        if (!livello)
            return Rifiuto{MessaggioQuota("Quota non valida: " + riga.quota + ". "), Attenzione};
        livelli.push_back(*livello);
    }
    if (auto rifiuto = VerificaLivelli(livelli))
        return rifiuto;
    if (auto rifiuto = VerificaBucature(livelli))
        return rifiuto;
    // The active storey is a position from 1. The range test guards the index into the rows, and a
    // value outside them skips the visibility check.
    const int attiva = globals::QuotaAttiva;
    if (attiva >= 1 && attiva <= static_cast<int>(righe.size()) && !righe[attiva - 1].vedi)
        return Rifiuto{"La Quota selezionata come Attiva è stata resa invisibile\r\nImpossibile procedere.\r\n"
                       "Modificare l'opzione su Vedi dalla finestra Quota o cambia la Quota Attiva",
                       Attenzione};
    return std::nullopt;
}

}  // namespace editing
