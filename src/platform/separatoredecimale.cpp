/*
 * Reads the decimal point of the C library's current locale and sets its numeric category alone
 * back to "C".
 */
#include "platform/separatoredecimale.h"

#include <clocale>

namespace steelgenerale {

bool SeparatoreDecimaleVirgola()
{
    const std::lconv* convenzioni = std::localeconv();
    return convenzioni && convenzioni->decimal_point && convenzioni->decimal_point[0] == ',';
}

void VerificaSeparatoreDecimale() { std::setlocale(LC_NUMERIC, "C"); }

}  // namespace steelgenerale
