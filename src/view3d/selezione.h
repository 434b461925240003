// Selection and visibility of many nodes and panels at once, on the global model. Nothing
// here redraws: the callers do.
#pragma once

#include <string>

namespace cadgl {

// Sel false on every node, then on every panel of every storey.
void AnnullaSelezione();
void DeselezionaNodi();
void DeselezionaPannelli();
// Sel true on every visible node / every visible panel.
void SelezionaNodiVisibili();
void SelezionaPannelliVisibili();

// The axis-aligned box of two corners given in any order (cm), bounds included.
struct BoxNodi {
    float xmin = 0, xmax = 0, ymin = 0, ymax = 0, zmin = 0, zmax = 0;
    bool Contiene(float x, float y, float z) const;
};
BoxNodi BoxDaiVertici(float x1, float y1, float z1, float x2, float y2, float z2);

// Sel true on every node inside the box, hidden ones too; the others keep theirs.
void SelezionaNodiContenuti(const BoxNodi& box);
// Only the nodes inside the box stay or become visible.
void MostraNodiContenuti(const BoxNodi& box);

// Hides every node whose distance from the plane through the three points (cm) is not below
// the minimum node distance; hidden nodes stay hidden. Three points on one line define no
// plane: nothing changes.
void FiltraNodiSulPiano(float x1, float y1, float z1, float x2, float y2, float z2, float x3, float y3, float z3);

}  // namespace cadgl

namespace cad {

// Every node shown, every panel hidden.
void MostraSoloNodi();
// Every node and every panel shown.
void MostraTutto();

// Keeps visible only the visible nodes on the section plane through the node `chiave`: the
// plane XY (same Z) in tool mode 10003, YZ (same X) in 10004, XZ (same Y) in 10005, exact
// equality. In the last two a panel stays visible only when both its end nodes do. Any other
// mode, or a key that names no node, changes nothing.
void SezionePerPunto(const std::string& chiave);

}  // namespace cad
