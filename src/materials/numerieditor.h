// Numbers in the editor's boxes: how they are read back and the formats derived values are
// written in.
#pragma once

#include <string>
#include <string_view>

namespace materials {

// The number at the start of the text; 0 when there is none or it is out of range.
double NumeroIniziale(std::string_view testo);

// True when the whole text, not empty, is a number.
bool EUnNumero(std::string_view testo);

// Rounded to two decimals ("#.##" read back).
double DueDecimali(double valore);

// "#0.00": two decimals, at least one integer digit (2.3 gives "2.30").
std::string FormatoDueDecimali(double valore);

// "######": a whole number, empty for 0.
std::string FormatoIntero(double valore);

// The quotient as "0.00"; empty when the divisor is 0 and there is no quotient.
std::string FormatoQuoziente(double dividendo, double divisore);

}  // namespace materials
