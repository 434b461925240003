/*
 * Forwards each value to the textio formatters, so this layer adds no rounding or formatting rule
 * of its own.
 */
#include "results/maschere.h"

#include "textio/formatmask.h"
#include "textio/numbers.h"

namespace risultati {

std::string FormatoMaschera(double valore, std::string_view maschera) { return textio::FormatMask(valore, maschera); }

std::string Semplice(float valore) { return textio::SingleToText(valore); }

std::string Semplice(int32_t valore) { return textio::IntegerToText(valore); }

}  // namespace risultati
