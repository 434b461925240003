// Spectral values of the modes.
#include "modal/spettrimodali.h"

#include "model/globals.h"
#include "model/sisma.h"
#include "seismic/passosismico.h"
#include "seismic/spettri.h"
#include "textio/numbers.h"

#include <stdexcept>

namespace Analisi {
namespace {

// Must run before the kind is used: the selections below test only for 0, so any other number
// would be taken for the damage limit state.
void ControllaTipo(int16_t tipo)
{
    if (tipo != 0 && tipo != 1)
        throw std::invalid_argument("Stato limite sconosciuto: " + std::to_string(tipo));
}

}  // namespace

void AccelerazioniSpettrali(DatiModali& dati, int16_t tipo)
{
    ControllaTipo(tipo);
    const CAnalisiModali& modi = *dati.Modi;
    TabellaS& acc = tipo == 0 ? dati.AccSpettraliSLU : dati.AccSpettraliSLD;
    // The target vector must already have a place for every mode; a shorter one makes the indexed
    // access throw.
    for (int32_t k = 1; k <= modi.Count(); ++k) {
        const float T = textio::TextToSingle(modi.Item(k)->Periodo);
        const Csisma& s = globals::Required(globals::ParametriSismici);
        const auto Sa = tipo == 0 ? SpettroSLU(s.ag, s.S, T, s.FattStruttura)
                                  : SpettroSLD(s.ag, s.S, T, s.FattStruttura);
        if (!Sa)
            throw PassoRifiutato("Impossibile eseguire l'analisi modale: lo spettro di risposta "
                                "non è definito per il periodo " + textio::SingleToText(T) +
                                " s.");
        acc(k) = static_cast<float>(100 * *Sa);  // m/s² to cm/s²
    }
}

void SpostamentiSpettrali(DatiModali& dati, int16_t tipo)
{
    ControllaTipo(tipo);
    const CAnalisiModali& modi = *dati.Modi;
    // Reads what AccelerazioniSpettrali stored for the same kind, so that call has to come first
    // for the same modes.
    const TabellaS& acc = tipo == 0 ? dati.AccSpettraliSLU : dati.AccSpettraliSLD;
    TabellaS& spost = tipo == 0 ? dati.SpostSpettraliSLU : dati.SpostSpettraliSLD;
    for (int32_t k = 1; k <= modi.Count(); ++k) {
        // The value is used directly as ω, with no factor 2π. An acceleration of 200 cm/s² at ω =
        // 10 gives 200 / 100 = 2 cm.
        const double omega = textio::TextToDouble(modi.Item(k)->Frequenza);
        spost(k) = static_cast<float>(acc(k) / (omega * omega));
    }
}

}  // namespace Analisi
