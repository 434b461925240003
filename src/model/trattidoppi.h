// The first two spans of a list that are one wall drawn twice (Confronta), looked up through a
// grid of the plan rather than each span against all, so that a storey of thousands of panels
// is checked in time linear in its panels.
#pragma once

#include "model/trattiinpianta.h"

#include <cstddef>
#include <optional>
#include <vector>

namespace cad {

struct CoppiaDoppia {
    std::size_t primo = 0;  // 0-based positions in the list, primo < secondo
    std::size_t secondo = 0;
    Coincidenza tipo = Coincidenza::Nessuna;
    bool operator==(const CoppiaDoppia&) const = default;
};

// The first span of `tratti` that is one wall with another, with the first such other one: the
// pair a scan of every pair in list order meets first. None when no two are. Coordinates finite.
std::optional<CoppiaDoppia> PrimaCoppiaDoppia(const std::vector<TrattoInPianta>& tratti);

}  // namespace cad
