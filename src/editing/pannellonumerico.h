// The numeric panel input in the core: panels added to the active storey by the keys of their
// end nodes, running the way a panel of another storey between the same nodes runs.
#pragma once

#include "dialogs/letturacaselle.h"

#include <string>

namespace editing {

// Shows only the active storey's panels; the text of the storey box, "Quota n°2 (300 cm)".
std::string PreparaPannelloNumerico();

// Boxes: 0 thickness, 1 key I, 2 key J.
struct EsitoPannelloNumerico {
    dialogs::EsitoCaselle caselle;  // thickness and keys read as numbers
    bool nodoI = true;              // the key names a node
    bool nodoJ = true;
    bool apriMateriali = false;     // no active material: the material list opens
    bool eseguito = false;          // went through: the view may be redrawn
    std::string ini, fin;           // the key texts after the alignment
};

// "Inserisci". A panel from a node to itself or to a node at its place is refused, a panel
// that would be a second wall where one of the active storey stands (cad::RifiutoNuovoPannello)
// is not added; each says so.
EsitoPannelloNumerico InserisciPannelloNumerico(const std::string& spessore, const std::string& ini,
                                                const std::string& fin);

}  // namespace editing
