/*
 * Reads the numbers typed in the view-parameter boxes and maps the zoom list to factors.
 */
#include "view3d/parametrivista.h"

#include "dialogs/letturacaselle.h"
#include "textio/numbers.h"

#include <array>

namespace FrmVisualizza {

Lettura LeggiCasella(std::string_view testo, int32_t limite)
{
    constexpr Lettura rifiutato{Lettura::Esito::Rifiutato, 0};
    const auto numero = textio::ParseNumber(testo);
    if (!numero)
        return dialogs::LeggiTolleranteSingolo(testo) ? Lettura{} : rifiutato;
    // Compared before rounding: with limit 500, 500.4 is refused. The limit must not exceed 32767,
    // since the result is 16-bit.
    if (*numero < 0 || *numero > limite)
        return rifiutato;
    // Written as a negation so that a NaN, which passes both comparisons above, would also end
    // here and not be rounded.
    if (!(*numero > 0))
        return {};
    return {Lettura::Esito::Valore, textio::RoundToInt16(*numero)};
}

const std::vector<const char*>& GrandezzeNodi()
{
    static const std::vector<const char*> voci = {"1",  "2",  "4",  "6",  "8",  "10", "12", "14",
                                                  "16", "18", "20", "25", "30", "40", "50"};
    return voci;
}

}  // namespace FrmVisualizza

namespace FrmZoomX {

const std::vector<const char*>& Voci()
{
    static const std::vector<const char*> voci = {"5", "4", "3", "2", "1", "0.75", "0.50", "0.25", "0.20", "0.10", "0.05"};
    return voci;
}

float Fattore(int posizione)
{
    // Kept in step with Voci by position: item 5 shows "0.75" and gives 0.75. A position outside
    // the list, such as -1, gives 1.
    static constexpr std::array<float, 11> fattori = {5, 4, 3, 2, 1, 0.75f, 0.5f, 0.25f, 0.2f, 0.1f, 0.05f};
    return posizione >= 0 && posizione < static_cast<int>(fattori.size()) ? fattori[posizione] : 1.0f;
}

}  // namespace FrmZoomX
