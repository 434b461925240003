// The 24-bit BMP file of a rectangle of the view: the clipping of the rectangle, the row
// stride, the two headers and the unused colour-table entry before the pixels, and the safe
// writing of the file.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace cadgl {

struct RettangoloVista {
    int32_t x = 0, y = 0, larghezza = 0, altezza = 0;  // pixels, origin bottom left
    bool operator==(const RettangoloVista&) const = default;
};

// The rectangle read back from a viewport of W x H: one pixel wider than asked, then cut at
// the viewport's far edges (the near ones are not cut).
RettangoloVista RitagliaRettangolo(int32_t W, int32_t H, const RettangoloVista& chiesto);

// Bytes of a row: 3 a pixel, rounded up to a multiple of 4.
int32_t PassoRiga(int32_t larghezza);

// The whole file for `larghezza` x `altezza` pixels given as rows of PassoRiga bytes, bottom
// row first, each pixel red, green, blue: headers of 14 and 40 bytes, four zero bytes, then the
// rows with every pixel turned to blue, green, red.
std::string FileBmp(int32_t larghezza, int32_t altezza, const std::vector<uint8_t>& righeRgb);

// Writes the file through a temporary one renamed over the old, so a failed write leaves the
// old picture whole; the failure is shown as "Impossibile scrivere il File " and the path.
// False on failure.
bool ScriviBmp(const std::filesystem::path& percorso, const std::string& byte);

}  // namespace cadgl
