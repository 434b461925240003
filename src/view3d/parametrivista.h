// What the view-parameters pane decides about the texts typed in its boxes, and the factors of
// the zoom dialog.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

namespace FrmVisualizza {

// A box of the grid or of the minimum node distance: a number above 0 up to the limit is
// taken, rounded half to even; a negative number, a number above the limit or beyond any field,
// and a text that is not one whole number (a comma included: the boxes take whole numbers) are
// refused (the box turns red); 0 and an empty box leave the value as it is.
struct Lettura {
    enum class Esito { Valore, Rifiutato, Nessuno };
    Esito esito = Esito::Nessuno;
    int16_t valore = 0;
    bool operator==(const Lettura&) const = default;
};
Lettura LeggiCasella(std::string_view testo, int32_t limite);

inline constexpr int32_t LimitePassi = 500;
inline constexpr int32_t LimitePasso = 10000;
inline constexpr int32_t LimiteDistanza = 32767;  // the distance is a 16-bit number

// The node sizes offered, as shown.
const std::vector<const char*>& GrandezzeNodi();

}  // namespace FrmVisualizza

namespace FrmZoomX {

// The items of the list, in order; the factor is taken from the item's position.
const std::vector<const char*>& Voci();
float Fattore(int posizione);

}  // namespace FrmZoomX
