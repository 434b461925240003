/*
 * Answers whether a new node or panel would coincide with what the model already holds. Panels are
 * compared through Tratto, which turns two node keys into a span in plan, so heights play no part
 * there; nodes are compared in all three coordinates. RifiutoNuovoPannello combines the two panel
 * searches into the message shown to the user.
 */
#include "model/coincidenze.h"

#include "model/globals.h"
#include "model/nodi.h"
#include "model/quote.h"

#include <algorithm>

namespace cad {

namespace {

bool Dentro(float centro, float d, float valore)
{
    // The bounds are stored as floats before comparing, and both are excluded: with centre 100 and
    // d 10, 109.5 is inside while 90 and 110 are not.
    const float basso = centro - d;
    const float alto = centro + d;
    return basso < valore && alto > valore;
}

PuntoInPianta InPianta(const Cnodo& nodo) { return {nodo.X, nodo.Y}; }

const Cpannelli& Muro(int32_t quota) { return *globals::Required(globals::QuoteEdificio).Item(quota)->Muro; }

}  // namespace

std::optional<TrattoInPianta> Tratto(const std::string& a, const std::string& b)
{
    const Cnodi& nodi = globals::Required(globals::NodiEdificio);
    // Both keys are tested before either node is fetched, so an unknown key gives an empty result
    // that the callers handle.
    if (!nodi.ContainsKey(a) || !nodi.ContainsKey(b))
        return std::nullopt;
    const PuntoInPianta primo = InPianta(*nodi.Item(a));
    const PuntoInPianta secondo = InPianta(*nodi.Item(b));
    // The ends are put in order, so a panel drawn from a to b and one from b to a give the same
    // span.
    return std::minmax(primo, secondo);
}

bool NelloStessoPunto(const std::string& a, const std::string& b)
{
    const std::optional<TrattoInPianta> tratto = Tratto(a, b);
    return tratto && StessoPunto(tratto->first, tratto->second);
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
    const Cpannelli& pannelli = Muro(quota);
    const std::optional<TrattoInPianta> cercato = Tratto(a, b);
    for (int32_t i = 1; i <= pannelli.Count(); ++i) {
        const Cpannello& pannello = *pannelli.Item(i);
        // The keys are compared first, which needs no coordinates and so works even when a or b
        // names no node.
        if ((pannello.ini == a || pannello.ini == b) && (pannello.fin == a || pannello.fin == b))
            return i;
        // Without the places of a and b only the key comparison above can find a match, so the
        // loop goes on with the next panel.
        if (!cercato)
            continue;
        // A panel whose own end keys name no node has no span and is passed over.
        if (const auto tratto = Tratto(pannello.ini, pannello.fin); tratto && StessiPunti(*tratto, *cercato))
            return i;
    }
    return 0;
}

int32_t CercaPannelloSovrapposto(int32_t quota, const std::string& a, const std::string& b)
{
    const Cpannelli& pannelli = Muro(quota);
    const std::optional<TrattoInPianta> cercato = Tratto(a, b);
    if (!cercato)
        return 0;
    for (int32_t i = 1; i <= pannelli.Count(); ++i) {
        const Cpannello& pannello = *pannelli.Item(i);
        if (const auto tratto = Tratto(pannello.ini, pannello.fin); tratto && Sovrapposti(*tratto, *cercato))
            return i;
    }
    return 0;
}

std::optional<std::string> RifiutoNuovoPannello(int32_t quota, const std::string& a, const std::string& b)
{
    // Tested before the overlap, so that a panel at the same places gets the short message and
    // only the remaining cases name the panel in the way.
    if (CercaPannelloCoincidente(quota, a, b) > 0)
        return "Pannello coincidente!";
    const int32_t sotto = CercaPannelloSovrapposto(quota, a, b);
    if (sotto == 0)
        return std::nullopt;
    const Cpannello& pannello = *Muro(quota).Item(sotto);
    return "Il pannello si sovrappone per un tratto al pannello " + pannello.IDCHIAVE + " (nodi " + pannello.ini +
           " e " + pannello.fin + ") della stessa quota. Per dividere o sostituire quel pannello eliminarlo prima.";
}

}  // namespace cad
