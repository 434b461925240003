// The walls of a storey by end node and angle, for the wall checks of the storey below: the
// last wall in list order that starts at a node, or ends at a node, at exactly an angle. The
// end-node keys are read as numbers once, in list order, start before end.
#pragma once

#include <cstdint>
#include <map>
#include <utility>

class CSetti;

namespace Analisi {

class SettiPerNodo {
public:
    explicit SettiPerNodo(const CSetti& setti);

    // 1-based position of the last wall that starts at `ini` or ends at `fin` at the angle
    // `alfa`; 0 when there is none.
    int32_t Ultimo(int16_t ini, int16_t fin, float alfa) const;

private:
    // Float keys compare as == does: 0 and -0 are one key; a wall at no angle (NaN) is left out.
    std::map<std::pair<int16_t, float>, int32_t> perInizio_, perFine_;
};

}  // namespace Analisi
