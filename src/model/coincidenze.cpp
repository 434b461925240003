#include "model/coincidenze.h"

#include "model/globals.h"
#include "model/nodi.h"
#include "model/quote.h"

#include <algorithm>

namespace cad {

namespace {

bool Dentro(float centro, float d, float valore)
{
    const float basso = centro - d;
    const float alto = centro + d;
    return basso < valore && alto > valore;
}

PuntoInPianta InPianta(const Cnodo& nodo) { return {nodo.X, nodo.Y}; }

}  // namespace

std::optional<TrattoInPianta> Tratto(const std::string& a, const std::string& b)
{
    const Cnodi& nodi = globals::Required(globals::NodiEdificio);
    if (!nodi.ContainsKey(a) || !nodi.ContainsKey(b))
        return std::nullopt;
    const PuntoInPianta primo = InPianta(*nodi.Item(a));
    const PuntoInPianta secondo = InPianta(*nodi.Item(b));
    return std::minmax(primo, secondo);
}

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
    const std::optional<TrattoInPianta> cercato = Tratto(a, b);
    for (int32_t i = 1; i <= pannelli.Count(); ++i) {
        const Cpannello& pannello = *pannelli.Item(i);
        if ((pannello.ini == a || pannello.ini == b) && (pannello.fin == a || pannello.fin == b))
            return i;
        if (cercato && Tratto(pannello.ini, pannello.fin) == cercato)
            return i;
    }
    return 0;
}

}  // namespace cad
