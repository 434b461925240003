/*
 * Tests storey values, turning a failed 16-bit conversion into a plain false.
 */
#include "model/regolequota.h"

#include "textio/numbers.h"

bool SpessoreSolaioAmmesso(double spessore)
{
    // Written as a negation so that NaN is refused too.
    if (!(spessore >= 0))
        return false;
    try {
        textio::RoundToInt16(spessore);
        return true;
    } catch (const textio::OverflowError&) {
        return false;
    }
}

bool PesoCordoloAmmesso(double peso) { return peso >= 0; }
