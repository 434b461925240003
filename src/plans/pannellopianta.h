// One panel of a storey plan: its axis, its wall with the length dimension, or its two piers
// with the opening between them and three dimensions, and its label.
#pragma once

#include "plans/entitadxf.h"

#include <array>
#include <cstdint>
#include <vector>

namespace plans {

struct MaschioPianta {
    PuntoPiano Inizio;  // node ini of the pier
    PuntoPiano Fine;    // node fin of the pier
    int16_t Lunghezza = 0;  // whole cm
};

// What the plan reads of a panel, its nodes and its derived piers; lengths in cm.
struct PannelloPianta {
    int32_t Posizione = 1;  // in the storey's panel list, from 1
    PuntoPiano I;
    PuntoPiano J;
    int16_t dXi = 0;
    int16_t dYi = 0;
    int16_t dXj = 0;
    int16_t dYj = 0;
    int16_t spessore = 0;
    float Lunghezza = 0;  // between the nodes, offsets left out
    // Drawn as two piers around its opening: an opening of some width split into two piers.
    bool Forato = false;
    int16_t BucoB = 0;
    std::array<MaschioPianta, 2> Maschi{};  // read only when Forato
};

// The panel's entities in file order: axis, outline and dimension (or the piers, the opening
// and their dimensions), label.
std::vector<EntitaDxf> DisegnaPannello(const PannelloPianta& pannello);

}  // namespace plans
