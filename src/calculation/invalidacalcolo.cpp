#include "calculation/invalidacalcolo.h"

#include "model/globals.h"
#include "model/nodi.h"
#include "platform/messageboxes.h"
#include "platform/pannellistato.h"
#include "platform/services.h"
#include "resultfiles/marcatoricalcolo.h"
#include "resultfiles/percorsorisultati.h"
#include "textio/files.h"

namespace cad {

void InvalidaCalcolo()
{
    if (globals::FileAperto.empty())
        return;
    if (Analisi::ProgettoConPercorso()) {
        try {
            Analisi::RimuoviCalcoloValido();
        } catch (const textio::FileError&) {
            // The marker stays; invalidation reports no failure.
        }
    }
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
