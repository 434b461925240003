// Where a dialog opens: at a quarter of the free screen ((screen - dialog) / 4 on each axis),
// centred ((screen - dialog) / 2) for the list windows, near the top left corner
// ((screen - dialog) / 30 across, / 10 down) for the windows that must leave the building in sight,
// at a sixth ((screen - dialog) / 6) for the numeric panel input, or against the left border
// (10 twips from it) at a quarter down for the selection by storey, material or thickness.
#pragma once

namespace dialogs {

struct Dimensioni {
    int larghezza = 0;
    int altezza = 0;
};

struct Angolo {
    int sinistra = 0;
    int alto = 0;
    bool operator==(const Angolo&) const = default;
};

enum class Collocazione { AlQuarto, AlCentro, InAltoASinistra, AlSesto, AlBordoSinistro };

// The top-left corner of a dialog of size `dialogo` on a screen of size `schermo`.
Angolo Colloca(Collocazione come, Dimensioni schermo, Dimensioni dialogo);

}  // namespace dialogs
