/*
 * Wraps the textio conversions for the editor's boxes, turning an overflow, a zero or an
 * impossible division into a value or text the box can show.
 */
#include "materials/numerieditor.h"

#include "textio/numbers.h"

#include <cmath>

namespace materials {

double NumeroIniziale(std::string_view testo)
{
    try {
        return textio::LeadingNumber(testo);
    } catch (const textio::OverflowError&) {
        return 0;
    }
}

bool EUnNumero(std::string_view testo) { return textio::ParseNumber(testo).has_value(); }

double DueDecimali(double valore) { return textio::TextToDouble(textio::FixedToText(valore, 2)); }

std::string FormatoDueDecimali(double valore) { return textio::FixedToText(valore, 2); }

std::string FormatoIntero(double valore)
{
    const std::string testo = textio::FixedToText(valore, 0);
    // A value that rounds to 0 is left empty too: 0.4 gives no text.
    return testo == "0" ? std::string() : testo;
}

std::string FormatoQuoziente(double dividendo, double divisore)
{
    // The second test also catches a quotient too large for a double.
    if (divisore == 0 || !std::isfinite(dividendo / divisore))
        return {};
    return textio::FixedToText(dividendo / divisore, 2);
}

}  // namespace materials
