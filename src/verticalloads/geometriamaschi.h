// Plan geometry of the piers of a panel: one pier from node I to node J, or two around the
// opening whose inner ends are helper nodes on the panel's axis.
#pragma once

#include <cstdint>
#include <vector>

struct Cpannello;

namespace Analisi {

// ((x1 - x2)² + (y1 - y2)²)^0.5 in double precision, rounded once to single. Both X values
// come first.
float DistanzaPunti(float x1, float x2, float y1, float y2);

struct PuntoAsse {
    float X = 0;
    float Y = 0;
};

// One pier as the derivation makes it; lengths in cm, area in cm².
struct TrattoMaschio {
    PuntoAsse Inizio;
    PuntoAsse Fine;
    float Lunghezza = 0;  // before rounding to whole cm
    double Area = 0;
};

// The panel's piers in order from node I. With an opening the first ends at the first
// helper node and the second starts at the second one.
struct GeometriaPannello {
    bool ConApertura = false;  // BucoL not 0: two piers
    std::vector<TrattoMaschio> Maschi;
};

// The panel's end nodes are read from globals::NodiEdificio (ModelError when one is missing).
GeometriaPannello CalcolaGeometria(const Cpannello& pannello);

}  // namespace Analisi
