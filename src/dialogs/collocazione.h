// Where a dialog opens: at a quarter of the free screen ((screen - dialog) / 4 on each axis),
// or centred ((screen - dialog) / 2) for the list windows.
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

enum class Collocazione { AlQuarto, AlCentro };

// The top-left corner of a dialog of size `dialogo` on a screen of size `schermo`.
Angolo Colloca(Collocazione come, Dimensioni schermo, Dimensioni dialogo);

}  // namespace dialogs
