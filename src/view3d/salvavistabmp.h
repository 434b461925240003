// The picture of the view written as a 24-bit BMP file.
#pragma once

#include <cstdint>
#include <filesystem>

namespace cadgl {

// Reads the rectangle (pixels, origin bottom left; one pixel wider than asked, cut at the
// viewport) from the view's context, which must be current, and writes it to `percorso`.
// False when nothing could be read or the file could not be written (which is shown).
bool SalvaVistaBMP(const std::filesystem::path& percorso, int32_t x, int32_t y, int32_t larghezza, int32_t altezza);

}  // namespace cadgl
