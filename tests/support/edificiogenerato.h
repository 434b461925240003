// A masonry building generated in the model, for the end-to-end tests and the benchmark: a
// plan grid of rooms repeated on every storey, walls along X on every grid line and along Y
// on most grid columns, every other panel with an opening, floor and partition loads, two
// static load conditions, and the seismic data of one code edition.
#pragma once

#include <cstdint>

struct Griglia {
    int piani = 2;
    int campateX = 1;  // rooms along X, 400 cm each
    int campateY = 1;  // rooms along Y, 500 cm each
};

// Panels of one storey: every X line, and the Y lines of the columns that carry walls (all but
// every fourth from the third on, so that a wide plan has some larger rooms).
int PannelliPerPiano(const Griglia& griglia);

// Replaces the global model. `verifica` is the analysis kind (0 static, 1 linear static,
// 2 modal), `decreto` the code edition (0 = 2005, 1 = 2008).
void CostruisciEdificio(const Griglia& griglia, int16_t verifica, float decreto);

// The seismic data of the edition: the 2008 site of the sample house, or zone 2 and soil B of
// the 2005 code; the analysis kind as given.
void DatiSismici(int16_t verifica, float decreto);
