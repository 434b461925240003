/*
 * Withdraws the open project's results-valid marker and checks that a node is selected before a
 * command goes on.
 */
#include "mainwindow/invalidacalcolo.h"

#include "mainwindow/barrastato.h"
#include "mainwindow/marcatori.h"
#include "model/globals.h"
#include "model/nodi.h"
#include "platform/messageboxes.h"
#include "platform/services.h"

#include <filesystem>
#include <system_error>

namespace cad {

void InvalidaCalcolo()
{
    if (globals::FileAperto.empty())
        return;
    std::error_code ignorato;
    // With the error code a failed removal does not throw, so the status text is still set.
    std::filesystem::remove(marcatori::NomeBase(globals::FileAperto) + ".cal", ignorato);
    platform::StatusBarService().SetText(steelgenerale::PannelloStatoFEM, "Calcolo Non Eseguito");
}

bool VerificaSelezioneNodi()
{
    // One selected node is enough; an empty model gets the message.
    for (const auto& nodo : globals::Required(globals::NodiEdificio))
        if (nodo->Sel)
            return true;
    platform::ShowMessage("Nessun nodo selezionato - Impossibile proseguire.");
    return false;
}

}  // namespace cad
