// Sizes and places the forms give in twips: 15 to a pixel at 96 dots per inch.
#pragma once

class QRect;

namespace dialogs {

inline constexpr int TwipPerPixel = 15;

// A length in twips as pixels, the remainder dropped.
constexpr int Pixel(int twip) { return twip / TwipPerPixel; }

// A place given in twips (left, top, width, height) as a rectangle in pixels.
QRect Posto(int sinistra, int alto, int larghezza, int altezza);

}  // namespace dialogs
