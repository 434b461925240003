/*
 * Builds the message for a non-finite value and throws it, so control never returns to the caller.
 */
#include "resultfiles/valorenonfinito.h"

namespace Analisi {

void RifiutaValoreNonFinito(double valore, const std::string& dove)
{
    // Comparisons with NaN are false: without the isnan test first, NaN would read "-inf".
    const char* testo = std::isnan(valore) ? "nan" : valore > 0 ? "inf" : "-inf";
    throw ValoreNonFinito(std::string("Risultato non finito (") + testo
                          + "): un dato del progetto è troppo grande per il calcolo. Controllare i pesi "
                            "specifici, le incidenze dei solai e i carichi.\r\n"
                          + dove);
}

}  // namespace Analisi
