#include "projectfiles/capri.h"

#include "model/progettoaperto.h"
#include "projectfiles/esito.h"
#include "projectfiles/fileattivi.h"
#include "projectfiles/filecarichi.h"
#include "projectfiles/filecarichipannelli.h"
#include "projectfiles/filecombinazioni.h"
#include "projectfiles/filegenerali.h"
#include "projectfiles/filemateriali.h"
#include "projectfiles/filenodi.h"
#include "projectfiles/filepannelli.h"
#include "projectfiles/filequote.h"
#include "projectfiles/filesisma.h"
#include "projectfiles/filevuoti.h"
#include "projectfiles/interfacciafinestra.h"
#include "projectfiles/rapportolettura.h"
#include "projectfiles/riferimenti.h"
#include "projectfiles/salvataggiointerrotto.h"

namespace projectfiles {

Capri::Capri(InterfacciaFinestra& finestra) : finestra_(finestra)
{
    ImpostaPuntatore(platform::Pointer::Hourglass);
}

Capri::~Capri() { ImpostaPuntatore(platform::Pointer::Default); }

bool Capri::Nome(const std::string& percorso)
{
    const auto file = FileProgetto::Da(percorso);
    if (!file) {
        SegnalaFile(MessaggioLettura, percorso);
        return false;
    }
    const SalvataggioCompletato salvataggio = CompletaSalvataggio(*file);
    IniziaRapporto();
    FileProgetto principale = *file;
    principale.principale = salvataggio.principale;
    const auto generali = LeggiGenerali(principale);
    if (!generali)
        return false;
    // The model passes to the project read: what followed the open one lets it go first.
    globals::ChiudiProgetto();
    ImpostaGenerali(*generali);
    // The order matters: panels go into the storeys just read, in the layout of the version
    // just read, and the applied loads onto those panels.
    LeggiSisma(*file);
    LeggiQuote(*file);
    LeggiMateriali(*file);
    LeggiAttivi(*file);
    LeggiNodi(*file);
    LeggiPannelli(*file);
    LeggiCarichi(*file);
    LeggiCarichiPannelli(*file);
    LeggiSezioni(*file);
    LeggiCombinazioni(*file);
    ControllaRiferimenti(*file);
    finestra_.AggiornaComboQuoteMateriali();
    danneggiato_ = MostraRapporto() || !salvataggio.intero;
    return true;
}

}  // namespace projectfiles
