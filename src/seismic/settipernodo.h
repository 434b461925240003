// The walls of a storey by end node and angle, for the walls of the storey below that they
// stand on: every wall that starts at a node, or ends at a node, at exactly an angle.
#pragma once

#include <cstdint>
#include <map>
#include <span>
#include <utility>
#include <vector>

class CSetti;

namespace Analisi {

// The end-node keys of a wall, read as numbers, and its plan angle.
struct EstremiSetto {
    double ini = 0, fin = 0;
    float alfa = 0;
};

// The ends of a storey's walls in list order, the keys read as 16-bit numbers.
std::vector<EstremiSetto> EstremiSetti(const CSetti& setti);

class SettiPerNodo {
public:
    explicit SettiPerNodo(std::span<const EstremiSetto> setti);

    // 1-based positions, in list order and each once, of every wall that starts at `ini` or
    // ends at `fin` at the angle `alfa`.
    std::vector<int32_t> Corrispondenti(double ini, double fin, float alfa) const;

private:
    // Keys compare as == does: 0 and -0 are one key; a wall at no angle or on a node that is
    // no number (NaN) is left out.
    using Indice = std::map<std::pair<double, float>, std::vector<int32_t>>;
    Indice perInizio_, perFine_;
};

}  // namespace Analisi
