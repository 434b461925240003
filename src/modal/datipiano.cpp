// Storey input of the modal steps.
#include "modal/datipiano.h"

#include "model/quote.h"
#include "seismic/passosismico.h"

namespace Analisi {

const CSismaStatico& RisultatoStatico(const Cquota& quota, int32_t piano)
{
    // Tested before Item(1) is reached, since that position exists only when the collection has an
    // entry.
    if (quota.SismaStatico->Count() == 0)
        throw PassoRifiutato("Impossibile eseguire l'analisi modale: manca l'analisi statica "
                            "equivalente della " + DescriviQuota(piano, quota) + ".");
    return *quota.SismaStatico->Item(1);
}

void ControllaPositivo(double valore, const std::string& grandezza, int32_t piano,
                       const Cquota& quota)
{
    // The negated comparison also refuses NaN, which `valore <= 0` would let through; zero is
    // refused too.
    if (!(valore > 0))
        throw PassoRifiutato("Impossibile eseguire l'analisi modale: " + grandezza + " della " +
                            DescriviQuota(piano, quota) + " non è positiva.");
}

}  // namespace Analisi
