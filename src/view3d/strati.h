// Layers of one colour blended over each other (source alpha, one minus source alpha) folded
// into the one colour and alpha that give the same result in a single blend.
#pragma once

#include "view3d/colori.h"

namespace GestioneMuri {

class StratiColore {
public:
    // One more layer on top of the others.
    void Sopra(const cadgl::ColoreRGBA& colore);
    // The single layer equal to all of them; fully transparent when there is none.
    cadgl::ColoreRGBA Colore() const;

private:
    double alpha_ = 0;               // coverage of all layers, 0 to 1
    double premoltiplicato_[3]{};    // colour times coverage, 0 to 255
};

}  // namespace GestioneMuri
