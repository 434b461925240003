// How the panels of the status bar share the room the bar gives them (pixels), side by side and
// never one over another.
#pragma once

#include <vector>

namespace platform {

struct MisurePannello {
    int propria = 0;  // the panel's own width
    int testo = 0;    // the width its text needs whole
};

// Each panel its own width, or its text's where that is wider, while they all fit in `spazio`.
// Short of room, the panels first give up what they have beyond their texts, the widest margin
// first; then the texts shorten in turn, the longest first, down to the next longest, none below
// `minima`. The widths add up to `spazio` at most, unless `minima` for each does not fit.
std::vector<int> LarghezzePannelli(const std::vector<MisurePannello>& pannelli, int spazio, int minima);

}  // namespace platform
