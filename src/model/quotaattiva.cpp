/*
 * Builds the storey captions from the model at each call; a position counts from 1 and must pass
 * QuotaEsistente before TestoQuota reads it.
 */
#include "model/quotaattiva.h"

#include "model/globals.h"
#include "model/quote.h"
#include "platform/pannellistato.h"

namespace globals {

bool QuotaEsistente(int posizione)
{
    return posizione >= 1 && posizione <= Required(QuoteEdificio).Count();
}

std::string TestoQuota(int posizione)
{
    return "Quota n°" + std::to_string(posizione) + " (" +
           std::to_string(Required(QuoteEdificio).Item(posizione)->Quota) + " cm)";
}

std::string TestoQuotaAttiva()
{
    // The check comes first because QuotaAttiva may name no storey, as 0 does.
    return QuotaEsistente(QuotaAttiva) ? TestoQuota(QuotaAttiva) : steelgenerale::TestoNessunaQuota;
}

}  // namespace globals
