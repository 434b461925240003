// The panels of a storey by their end-node keys read as numbers, for the wall lines: the
// positions of the panels that join two nodes, drawn either way, or that close on the first
// node, in list order.
#pragma once

#include <cstdint>
#include <map>
#include <utility>
#include <vector>

namespace Analisi {

class PannelliPerEstremi {
public:
    // The start and end of every panel, panel q at q - 1.
    explicit PannelliPerEstremi(const std::vector<std::pair<double, double>>& estremi);

    // 1-based positions of the panels joining `ini` and `fin` and of those from `ini` to `ini`.
    std::vector<int16_t> Linea(double ini, double fin) const;

private:
    // Keys compare as == does: 0 and -0 are one key.
    std::map<std::pair<double, double>, std::vector<int16_t>> posizioni_;
};

}  // namespace Analisi
