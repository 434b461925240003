// Combination of the modes.
#include "modal/combinazionemodale.h"

#include "model/globals.h"
#include "model/sisma.h"
#include "seismic/passosismico.h"

#include <cmath>

namespace Analisi {

void ControllaCombinazioneModale()
{
    if (globals::Required(globals::ParametriSismici).Modale != 0)
        throw PassoRifiutato("Impossibile combinare i contributi dei modi di vibrare: il criterio "
                            "di combinazione modale non è riconosciuto.");
}

// Adding 3 and then 4 holds 25 and gives 5; with nothing added the root is 0. The sign of the
// modal values is lost in the squares.
double SommaQuadrati::Radice() const { return std::sqrt(static_cast<double>(somma_)); }

}  // namespace Analisi
