// The confirmations of the node dialogs that work on one node: insertion, coordinate edit, the
// choice and the selection of a node by its key, the node list, the distance of two picked
// nodes and the radius of the duplicate check. Each takes the boxes' texts and answers which box
// is wrong (dialogs::EsitoCaselle, boxes numbered in reading order).
#pragma once

#include "dialogs/letturacaselle.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace editing {

// "Inserisci": boxes 0 X, 1 Y, each within CoordinataMassima. After valid boxes the node is inserted (or refused as
// coincident) and the results are invalidated either way.
dialogs::EsitoCaselle ConfermaInserimento(const std::string& x, const std::string& y);

// The coordinate edit of the node at position `nodomod`. Its boxes show the stored values in
// full, and a box left as shown writes back the stored value itself.
class ModificaNodo {
public:
    explicit ModificaNodo(int32_t nodomod);
    std::string Titolo() const;  // "Modifica nodo n° " and the node's key
    const std::string& TestoX() const { return testoX_; }
    const std::string& TestoY() const { return testoY_; }
    // "Ok": boxes 0 X, 1 Y, a changed one within CoordinataMassima; when valid the node takes them, the
    // results are invalidated and the tool ends to no tool.
    dialogs::EsitoCaselle Conferma(const std::string& x, const std::string& y) const;

private:
    int32_t nodomod_;
    float x_, y_;
    std::string testoX_, testoY_;
};

// The node whose key is `testo` as exact text: its position, or box 0 wrong.
struct SceltaNodo {
    dialogs::EsitoCaselle caselle;
    int32_t posizione = 0;
};
SceltaNodo ScegliNodo(const std::string& testo);

// Adds the node keyed `testo` to the selection.
dialogs::EsitoCaselle SelezionaNodo(const std::string& testo);

// The rows of the node list: key, X and Y formatted "0.0", for the nodes with Temp 0.
std::vector<std::array<std::string, 3>> RigheListaNodi();

// The texts of the distance dialog for two keys: the keys, their coordinates and the line
// "Distanza tra i nodi = ... cm".
struct DistanzaNodi {
    std::string primo, x1, y1, secondo, x2, y2, distanza;
};
DistanzaNodi MisuraDistanza(const std::string& primo, const std::string& secondo);

// The radius of the duplicate check: empty reads as 0; a value that no 16-bit field holds, or a
// text that is no number, makes box 0 wrong.
struct Raggio {
    dialogs::EsitoCaselle caselle;
    int16_t valore = 0;
};
Raggio LeggiRaggio(const std::string& testo);

// The duplicate check with radius `raggio`: one list of the close pairs by key (empty when
// none), for the form to show; the closing box follows when the list is closed.
std::vector<std::string> RigheNodiVicini(int16_t raggio);
void ChiudiVerificaVicinanza();

}  // namespace editing
