// Where a window opened over another goes so that the user sees all of it: centred on the
// window below, then moved, and made smaller where it cannot fit, into the screen's free area.
#pragma once

namespace platform {

struct Rettangolo {
    int x = 0, y = 0;  // top left
    int larghezza = 0, altezza = 0;
    bool operator==(const Rettangolo&) const = default;
};

// The outer rectangle of a window of size `larghezza` x `altezza` (frame included) centred on
// `sotto`, brought wholly within `area`.
Rettangolo SopraDentroArea(const Rettangolo& sotto, int larghezza, int altezza, const Rettangolo& area);

}  // namespace platform
