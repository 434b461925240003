#include "calculation/invalidacalcolo.h"

#include "model/globals.h"
#include "model/nodi.h"
#include "model/variato.h"
#include "model/vista.h"
#include "platform/messageboxes.h"
#include "platform/pannellistato.h"
#include "platform/services.h"
#include "resultfiles/marcatoricalcolo.h"
#include "resultfiles/percorsorisultati.h"
#include "textio/files.h"

namespace cad {

void InvalidaCalcolo()
{
    globals::SegnaVariato();
    // The map colours in the panels no longer belong to the model.
    globals::Required(globals::OpzioniVista).Risultati = false;
    if (globals::FileAperto.empty())
        return;
    if (Analisi::ProgettoConPercorso()) {
        try {
            Analisi::RimuoviCalcoloValido();
        } catch (const textio::FileError& errore) {
            // The old results stay valid on disk: say so, and leave the status as it was.
            platform::ShowMessage("Impossibile cancellare il File " + errore.Path().string(), platform::ButtonSet::Ok,
                                  platform::Icon::Exclamation);
            return;
        }
    }
    // Both calculation panels say so.
    platform::StatusBarService().SetText(steelgenerale::PannelloCalcolo, steelgenerale::TestoCalcoloNonEseguito);
    platform::StatusBarService().SetText(steelgenerale::PannelloStatoFEM, "Calcolo Non Eseguito");
}

bool VerificaSelezioneNodi()
{
    for (const auto& nodo : globals::Required(globals::NodiEdificio))
        if (nodo->Sel)
            return true;
    platform::ShowMessage("Nessun nodo selezionato - Impossibile proseguire.");
    return false;
}

}  // namespace cad
