// What the node dialogs do to the model, without their boxes: insertion, move, copy, rotation,
// generation on the line through two nodes, distances. Coordinates are Single values in cm
// formed in double precision; nodes are reached by position (1-based) or by key.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

struct Cnodo;

namespace editing {

// The position of the first node whose key equals `chiave` as exact text ("01" is not "1");
// 0 when none.
int32_t PosizioneNodo(const std::string& chiave);

// Removes the helper nodes (Temp 1), from the last position down.
void RimuoviNodiAusiliari();

// The node moved to (x, y) in plan. A node a window or a command places, unlike a helper node of
// the analysis, keeps its coordinates as the node file gives them back: a run before a save
// equals a run after reopening.
void Colloca(Cnodo& nodo, double x, double y);

// The node standing at (x, y, z), the point kept as Colloca keeps it, within the minimum node
// distance; or else a new one added there (visible, unselected, Temp 0, with `tag`). Its
// position, and whether it was added.
struct NodoNelPunto {
    int32_t posizione = 0;
    bool aggiunto = false;
};
NodoNelPunto TrovaOAggiungiNodo(double x, double y, double z, const std::string& tag);

// A new node at (x, y, 0) with Tag "1", after the helper nodes are removed; refused with
// "Nodo coincidente!" when it would coincide with a node. True when it was added.
bool InserisciNodo(float x, float y);

// Whether a step along `asse` is one a move (`volte` 1) or the copies (`volte` their number) may
// take: the step itself and every selected node moved `volte` times by it lie within
// CoordinataMassima, where the copy farthest from its node lies too.
bool PassoAmmesso(float Cnodo::*asse, double passo, int16_t volte);

// Every selected node moved by (dx, dy) in plan.
void SpostaNodi(double dx, double dy);

// n copies of every selected node at k·(dx, dy), Z 0; a copy that would coincide is skipped.
void CopiaNodi(int16_t n, double dx, double dy);

struct PuntoPiano {
    float x = 0;
    float y = 0;
};

// The plan point (x, y) turned by `gradi` about (xr, yr); nullopt for a point on the axis.
std::optional<PuntoPiano> RuotaPunto(float x, float y, double xr, double yr, double gradi);

// Every selected node turned in place; nodes on the axis stay.
void RuotaNodi(double gradi, double xr, double yr);

// n copies of every selected node off the axis, copy k turned by k·gradi, Z kept; a copy that
// would coincide is skipped.
void CopieRuotate(int16_t n, double gradi, double xr, double yr);

// True when the two nodes stand at the very same place: no line runs through them.
bool StessaPosizione(const Cnodo& a, const Cnodo& b);

// The nodes that divide AB into v + 1 equal parts, n = v rounded half-even of them (none when
// n < 1), from A towards B; a point that coincides with a node is skipped.
void GeneraNodiTra(const Cnodo& a, const Cnodo& b, double v, int16_t n);

// One node at distance d from A along the line AB in space, unless it coincides with a node.
// A and B must not stand at the same place.
void GeneraNodoADistanza(const Cnodo& a, const Cnodo& b, double d);

// The plan distance of two nodes; Z takes no part.
float DistanzaInPianta(const Cnodo& a, const Cnodo& b);

struct CoppiaVicina {
    std::string primo;  // keys
    std::string secondo;
    float distanza = 0;
};

// Every pair of nodes closer in space than `raggio` (strictly), each pair once, in collection
// order. The helper nodes of the pier derivation and of the walls (Temp 1), which lie on the
// drawn nodes and on each other after every run, are left out, as the list of nodes leaves them.
std::vector<CoppiaVicina> NodiVicini(int16_t raggio);

}  // namespace editing
