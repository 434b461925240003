/*
 * Builds a layer from its arguments and appends it under sKey, or without a key, reachable by
 * position alone, when sKey is empty.
 */
#include "model/layers.h"

CLayers::Ptr CLayers::Add(const std::string& Descrizione, const std::string& Tipo, bool Vedi,
                          bool Blocca, int32_t colore, const std::string& sKey)
{
    auto layer = std::make_shared<Clayer>();
    layer->Descrizione = Descrizione;
    layer->Tipo = Tipo;
    layer->Vedi = Vedi;
    layer->Blocca = Blocca;
    layer->colore = colore;
    return Append(std::move(layer), sKey);
}
