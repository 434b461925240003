/*
 * Fills a new storey and appends it under sKey, which may stay empty; no height is compared, so
 * keeping the storeys in ascending order is left to the caller.
 */
#include "model/quote.h"

CQuote::Ptr CQuote::Add(int16_t Quota, const std::string& Sismico, bool Vedi, int32_t colore,
                        const std::string& Tag, int16_t SpesSolaio, float GammaCord,
                        const std::string& sKey)
{
    auto quota = std::make_shared<Cquota>();
    quota->Quota = Quota;
    quota->Tag = Tag;
    quota->Sismico = Sismico;
    quota->Vedi = Vedi;
    quota->colore = colore;
    quota->SpesSolaio = SpesSolaio;
    quota->GammaCord = GammaCord;
    return Append(std::move(quota), sKey);
}
