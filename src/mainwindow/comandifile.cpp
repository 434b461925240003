#include "mainwindow/comandifile.h"

#include "mainwindow/barrastato.h"
#include "mainwindow/finestraprincipale.h"
#include "model/gestione.h"
#include "model/globals.h"
#include "platform/messageboxes.h"
#include "platform/services.h"
#include "projectfiles/capri.h"
#include "projectfiles/csalva.h"
#include "view3d/inquadratura.h"
#include "view3d/schermovista.h"

namespace comandifile {

namespace {

using platform::Button;

bool FiniscePerMur(const std::string& percorso)
{
    return percorso.size() >= 4 && percorso.compare(percorso.size() - 4, 4, ".mur") == 0;
}

// Reads the project at `percorso`. When its main file cannot be read nothing changes:
// the model, the path and the caption stay those of the open project.
bool Carica(FinestraPrincipale& finestra, const std::string& percorso)
{
    const std::string precedente = globals::FileAperto;
    globals::FileAperto = percorso;
    if (!projectfiles::Capri(finestra).Nome(percorso)) {
        globals::FileAperto = precedente;
        return false;
    }
    globals::Required(globals::StatoModello).Variato = false;
    finestra.ImpostaTitolo(TitoloProgetto(percorso));
    cad::VistaStandard();
    return true;
}

// Writes the file set; the project counts as saved only when every file was written.
bool Scrivi(const std::string& percorso)
{
    const bool scritto = projectfiles::Csalva().Nome(percorso);
    if (scritto)
        globals::Required(globals::StatoModello).Variato = false;
    return scritto;
}

}  // namespace

bool ConfermaAbbandono(FinestraPrincipale& finestra)
{
    if (!globals::Required(globals::StatoModello).Variato)
        return true;
    switch (platform::ShowMessage("Registrare il disegno ?", platform::ButtonSet::YesNoCancel,
                                  platform::Icon::Question)) {
    case Button::Yes: return Salva(finestra);
    case Button::No: return true;
    default: return false;
    }
}

void Nuovo(FinestraPrincipale& finestra)
{
    if (!ConfermaAbbandono(finestra))
        return;
    globals::FileAperto.clear();
    globals::MaterialeAttivo.clear();
    globals::TipoOperazione = 0;
    // The new model has no storey: an active storey would name none.
    globals::QuotaAttiva = 0;
    globals::InizializzaModello();
    auto& barra = platform::StatusBarService();
    barra.SetText(steelgenerale::PannelloQuota, "Nessuna Layer Attivo");
    barra.SetText(steelgenerale::PannelloMateriale, "Nessuna Materiale attivo");
    barra.SetText(steelgenerale::PannelloSpessore, "Nessuna Quota attiva");
    barra.SetText(steelgenerale::PannelloStatoFEM, "Calcolo FEM non eseguito");
    finestra.AggiornaComboQuoteMateriali();
}

void Apri(FinestraPrincipale& finestra)
{
    if (!ConfermaAbbandono(finestra))
        return;
    platform::FileDialogRequest richiesta;
    richiesta.filter = "Struttura(*.mur)|*.mur|Tutti i file(*.*)|*.*";
    richiesta.initialFile = globals::FileAperto;
    const auto scelto = platform::FileDialogService().Open(richiesta);
    if (!scelto)
        return;
    if (!Carica(finestra, scelto->string()))
        return;
    OpenGL::RidisegnaVista();
    steelgenerale::AggiornaBarraStato();
    steelgenerale::ScriviStatoCalcoloFEM();
}

void ApriFile(FinestraPrincipale& finestra, std::string percorso)
{
    if (percorso.size() >= 2 && percorso.front() == '"' && percorso.back() == '"')
        percorso = percorso.substr(1, percorso.size() - 2);
    if (!Carica(finestra, percorso))
        return;
    steelgenerale::AggiornaBarraStato();
    steelgenerale::ScriviStatoCalcoloFEM();
}

bool Salva(FinestraPrincipale& finestra)
{
    if (globals::FileAperto.empty())
        return SalvaConNome(finestra);
    return Scrivi(globals::FileAperto);
}

bool SalvaConNome(FinestraPrincipale& finestra)
{
    platform::FileDialogRequest richiesta;
    richiesta.filter = "Struttura(*.mur)|*.mur";
    richiesta.initialFile = globals::FileAperto.empty() ? "*.mur" : globals::FileAperto;
    richiesta.defaultExtension = "mur";
    const auto scelto = platform::FileDialogService().Save(richiesta);
    bool scritto = false;
    if (scelto) {
        std::string percorso = scelto->string();
        if (!FiniscePerMur(percorso))
            percorso += ".mur";
        globals::FileAperto = percorso;
        scritto = Scrivi(percorso);
    }
    platform::MousePointerService().Set(platform::Pointer::Default);
    finestra.ImpostaTitolo(TitoloProgetto(globals::FileAperto));
    return scritto;
}

}  // namespace comandifile
