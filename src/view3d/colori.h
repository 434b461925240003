// Colour numbers of the view (red in bits 0-7, green in 8-15, blue in 16-23) and the byte
// colours the drawing sends to GL.
#pragma once

#include <cstdint>

namespace cadgl {

inline constexpr int32_t ColoreRosso = 255;         // selection, masonry around openings
inline constexpr int32_t ColoreVerde = 65280;       // foundation blinding strips
inline constexpr int32_t ColoreBlu = 16711680;
inline constexpr int32_t ColoreNero = 0;            // outlines

// One byte of a colour number: part 1 red, part 2 blue, part 3 green; any other part 0.
// A negative number counts as its 32-bit two's complement.
int32_t ComponenteColore(int32_t colore, int32_t parte);

struct ColoreRGBA {
    uint8_t r = 0, g = 0, b = 0, a = 255;
    bool operator==(const ColoreRGBA&) const = default;
};

ColoreRGBA ColoreDaNumero(int32_t colore, uint8_t alpha);

}  // namespace cadgl
