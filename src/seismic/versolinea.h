// A wall line joins two nodes: a panel lies on it when it joins the same two nodes, drawn
// either way. The panels of a line are indexed by the pair of its end keys taken in no order,
// and each panel tells afterwards which way it runs along the line.
#pragma once

#include <utility>

namespace Analisi {

// Whether a panel from `ini` to `fin` runs on the line from `A` to `B` the other way, from B to
// A; never on a line closing on itself.
template <class Chiave>
bool AlContrarioSuLinea(const Chiave& ini, const Chiave& fin, const Chiave& A, const Chiave& B)
{
    return A != B && ini == B && fin == A;
}

// The index key of the line joining `a` and `b`: the same for both orders.
template <class Chiave>
std::pair<Chiave, Chiave> ChiaveLinea(const Chiave& a, const Chiave& b)
{
    return b < a ? std::pair{b, a} : std::pair{a, b};
}

}  // namespace Analisi
