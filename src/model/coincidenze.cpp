#include "model/coincidenze.h"

#include "model/globals.h"
#include "model/nodi.h"
#include "model/quote.h"

namespace cad {

namespace {

bool Dentro(float centro, float d, float valore)
{
    const float basso = centro - d;
    const float alto = centro + d;
    return basso < valore && alto > valore;
}

}  // namespace

int32_t CercaNodoCoincidente(float x, float y, float z)
{
    const auto d = static_cast<float>(globals::DistanzaMinimaNodi);
    const Cnodi& nodi = globals::Required(globals::NodiEdificio);
    for (int32_t i = 1; i <= nodi.Count(); ++i) {
        const Cnodo& nodo = *nodi.Item(i);
        if (Dentro(nodo.X, d, x) && Dentro(nodo.Y, d, y) && Dentro(nodo.Z, d, z))
            return i;
    }
    return 0;
}

int32_t CercaPannelloCoincidente(int32_t quota, const std::string& a, const std::string& b)
{
    const Cpannelli& pannelli = *globals::Required(globals::QuoteEdificio).Item(quota)->Muro;
    for (int32_t i = 1; i <= pannelli.Count(); ++i) {
        const Cpannello& pannello = *pannelli.Item(i);
        if ((pannello.ini == a || pannello.ini == b) && (pannello.fin == a || pannello.fin == b))
            return i;
    }
    return 0;
}

}  // namespace cad
