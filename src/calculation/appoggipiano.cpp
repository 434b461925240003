#include "calculation/appoggipiano.h"

#include "model/quote.h"
#include "textio/numbers.h"

#include <algorithm>
#include <cstring>

namespace Analisi {
namespace {

// The node as the check compares it: its number's bytes (0 for -0) or its text, told apart
// by the first character.
std::string Nodo(const std::string& chiave)
{
    const auto numero = textio::ParseNumber(chiave);
    if (!numero)
        return "$" + chiave;
    const double valore = *numero + 0.0;
    std::string byte(1 + sizeof valore, '#');
    std::memcpy(byte.data() + 1, &valore, sizeof valore);
    return byte;
}

}  // namespace

AppoggiPiano::AppoggiPiano(const Cquota& sotto)
{
    for (const auto& pannello : *sotto.Muro) {
        std::string a = Nodo(pannello->ini), b = Nodo(pannello->fin);
        if (a == b)
            chiusi_.insert(std::move(a));
        else
            coppie_.insert(std::minmax(a, b));
    }
}

bool AppoggiPiano::Sostiene(const Cpannello& sopra) const
{
    const std::string c = Nodo(sopra.ini), d = Nodo(sopra.fin);
    if (c == d)
        return chiusi_.contains(c);
    return coppie_.contains(std::minmax(c, d)) || chiusi_.contains(c) || chiusi_.contains(d);
}

}  // namespace Analisi
