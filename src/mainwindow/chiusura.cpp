/*
 * Decides whether the main window may close. The ordinary path puts the question and turns the
 * answer into a flag; the path after a fatal error skips it when Variato is clear and otherwise
 * joins the first.
 */
#include "mainwindow/chiusura.h"

#include "mainwindow/avvio.h"
#include "mainwindow/comandifile.h"
#include "model/gestione.h"
#include "model/globals.h"
#include "platform/messageboxes.h"

namespace avvio {

bool ConfermaChiusura(FinestraPrincipale& finestra)
{
    bool chiudi = true;
    switch (platform::ShowMessage("Vuoi salvare la Struttura ?", platform::ButtonSet::YesNoCancel,
                                  platform::Icon::Question)) {
    case platform::Button::Yes: chiudi = comandifile::SalvaConNome(finestra); break;
    case platform::Button::No: break;
    default: chiudi = false; break;
    }
    // Reached after Cancel too, because the switch only sets the flag and never returns early.
    RipristinaArchivioMateriali();
    return chiudi;
}

bool ConfermaFineFatale(FinestraPrincipale& finestra)
{
    return !globals::Required(globals::StatoModello).Variato || ConfermaChiusura(finestra);
}

}  // namespace avvio
