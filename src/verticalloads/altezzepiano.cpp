/*
 * Computes storey heights in cm from the building's storey list, AltezzaNetta taking its start
 * from AltezzaPiano, and the slenderness from a clear height.
 */
#include "verticalloads/altezzepiano.h"

#include "model/globals.h"
#include "model/quote.h"

namespace Analisi {

int32_t AltezzaPiano(int32_t quota)
{
    const CQuote& quote = globals::Required(globals::QuoteEdificio);
    const int32_t livello = quote.Item(quota)->Quota;
    // With Quota 300 and 620, storey 2 gives 320; storey 1 has no item below it to read.
    return quota == 1 ? livello : livello - quote.Item(quota - 1)->Quota;
}

float AltezzaNetta(int32_t quota)
{
    const CQuote& quote = globals::Required(globals::QuoteEdificio);
    return static_cast<float>(double(AltezzaPiano(quota)) - double(quote.Item(quota)->SpesSolaio));
}

float Snellezza(float altezzaNetta, int16_t spessore)
{
    return static_cast<float>(double(altezzaNetta) / double(spessore));
}

}  // namespace Analisi
