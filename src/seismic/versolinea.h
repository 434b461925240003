// A wall line joins two nodes: a panel lies on it when it joins the same two nodes, drawn
// either way. The panels of a line are indexed by the pair of its end keys taken in no order,
// and each panel tells afterwards which way it runs along the line.
#pragma once

#include <utility>

namespace Analisi {

enum class Verso {
    Fuori,     // not on the line
    Concorde,  // from the line's start A to its end B
    Contrario  // from B to A
};

// How a panel from `ini` to `fin` lies on the line from `A` to `B`.
template <class Chiave>
Verso VersoSuLinea(const Chiave& ini, const Chiave& fin, const Chiave& A, const Chiave& B)
{
    if (ini == A && fin == B)
        return Verso::Concorde;
    if (ini == B && fin == A)
        return Verso::Contrario;
    return Verso::Fuori;
}

// The index key of the line joining `a` and `b`: the same for both orders.
template <class Chiave>
std::pair<Chiave, Chiave> ChiaveLinea(const Chiave& a, const Chiave& b)
{
    return b < a ? std::pair{b, a} : std::pair{a, b};
}

}  // namespace Analisi
