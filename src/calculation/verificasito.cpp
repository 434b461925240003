/*
 * Tests the site values and words the warning about them; SitoValido shows nothing itself, so
 * calling AvvisoSito is left to its caller.
 */
#include "calculation/verificasito.h"

#include "model/sisma.h"
#include "platform/messageboxes.h"

namespace Analisi {

bool SitoValido(const Csisma& sisma)
{
    if (sisma.Verifica == AnalisiSismica::SoloStatica || sisma.Decreto != Normativa::NTC2008)
        return true;
    // Single precision, so that an Fo of 2.2f equals the minimum and passes.
    constexpr float FoMinimo = 2.2f;
    return sisma.ag != 0 && sisma.Fo >= FoMinimo && sisma.TcAsterisco != 0;
}

void AvvisoSito()
{
    platform::ShowMessage(
        "Alcuni parametri su sito di riferimento rigido orizzontale(ag, Fo, T*) sono nulli\r\n"
        "o non rispettono i minimi di normativa.\r\n"
        "Verificare i dati dalla finestra Parametri Sismici.",
        platform::ButtonSet::Ok, platform::Icon::Information, "Avvertenza");
}

}  // namespace Analisi
