// The plan of a storey of rooms for the tests of the search for walls drawn twice.
#pragma once

#include "model/trattiinpianta.h"

#include <vector>

// The walls of a grid of `x` by `y` rooms of 400 by 500 cm, one span a room side, row by row:
// walls that go on along their lines, cross and meet at nodes, no two of them one wall.
inline std::vector<cad::TrattoInPianta> Stanze(int x, int y)
{
    std::vector<cad::TrattoInPianta> tratti;
    for (int i = 0; i <= x; ++i)
        for (int j = 0; j <= y; ++j) {
            const cad::PuntoInPianta p{400.0f * i, 500.0f * j};
            if (i < x)
                tratti.push_back({p, {400.0f * (i + 1), p.second}});
            if (j < y)
                tratti.push_back({p, {p.first, 500.0f * (j + 1)}});
        }
    return tratti;
}
