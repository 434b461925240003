// Which walls the view draws and how: the wall of every visible panel between its storey
// levels, the blinding strips of the first storey, and the colour and alpha of each pass.
#pragma once

#include "model/modostrumento.h"
#include "view3d/geometriamuro.h"

#include <cstdint>
#include <vector>

class CQuote;
class Cnodi;
struct Cpannello;
struct Cquota;

namespace GestioneMuri {

struct MuroPannello {
    TelaioMuro telaio;
    const Cpannello* pannello = nullptr;
    const Cquota* quota = nullptr;
    bool primoPiano = false;  // first storey: the wall stands on its blinding strip
};

// True when the view draws the panel: visible, with both end nodes still in `nodi`.
bool PannelloDisegnato(const Cpannello& pannello, const Cnodi& nodi);

// The walls of the visible panels, storey by storey in order and panel by panel. A panel
// whose end node is no longer in `nodi` is left out. With `solido` false every wall has no
// thickness. Ends are the nodes moved by the panel's end offsets; the axis offset plays no
// part.
std::vector<MuroPannello> MuriVisibili(const CQuote& quote, const Cnodi& nodi, bool solido);

// The blinding strip under a first-storey wall: level 0 down to -50 cm, as wide as the
// panel's blinding (0 when not solid), no opening.
TelaioMuro StrisciaMagrone(const MuroPannello& muro, bool solido);

// Alpha of the model view: faint while a panel is being drawn (the panel tools).
uint8_t AlphaMuri(globals::ModoStrumento tipoOperazione);

// Colour of a wall in the model view: red when selected, else its storey's colour.
int32_t ColoreMuro(const MuroPannello& muro);

}  // namespace GestioneMuri
