// A drawing-layer description and a list of layers. Nothing fills them: the layer table
// of the DXF writer is fixed.
#pragma once

#include "model/keyedcollection.h"

#include <cstdint>
#include <string>

struct Clayer {
    int32_t colore = 0;
    std::string Tipo;  // line-type name
    bool Blocca = false;
    bool Vedi = false;
    std::string Descrizione;  // layer name
};

// No key rule.
class CLayers : public KeyedCollection<Clayer> {
public:
    Ptr Add(const std::string& Descrizione, const std::string& Tipo, bool Vedi, bool Blocca,
            int32_t colore, const std::string& sKey = {});
};
