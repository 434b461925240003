/*
 * Supplies the texts that prefill a row of mass coefficient boxes, in load case order, and the
 * notice that explains the suggestion.
 */
#include "seismic/coefficientimasse.h"

#include "textio/numbers.h"

namespace Analisi {

std::array<std::string, NumeroCasiCarico> CoefficientiConsigliati(float psi2)
{
    const std::string psi = textio::SingleToText(psi2);
    // With fewer entries than NumeroCasiCarico this would still compile, and the last boxes would
    // get empty texts instead of "0".
    return {"1", psi, psi, "0", "0", "0", "0", "0"};
}

std::string AvvertenzaCoefficientiConsigliati()
{
    return "Sono stati considerati i seguenti coefficienti, ipotizzando:\r\n"
           "- una azione permanente (caso A) \r\n"
           "- una azione variabile di base  (caso B) .\r\n"
           "- una azione variabile indipendente  (caso C).\r\n"
           "Nel caso in cui il caso C non è presente è necessario azzerare il campo corrispondente.\r\n"
           "Nel caso esista un terza azione indipendente (caso D) è necessario aggiungere manualmente il "
           "coefficiente. \r\n"
           "Stessa considerazioni per più azioni indipendenti.";
}

}  // namespace Analisi
