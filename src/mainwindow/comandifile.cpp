#include "mainwindow/comandifile.h"

#include "calculation/invalidacalcolo.h"
#include "mainwindow/barrastato.h"
#include "mainwindow/finestraprincipale.h"
#include "model/gestione.h"
#include "model/globals.h"
#include "model/progettoaperto.h"
#include "model/sisma.h"
#include "model/vista.h"
#include "plans/clsfiledxf.h"
#include "platform/apridocumento.h"
#include "platform/messageboxes.h"
#include "platform/services.h"
#include "projectfiles/capri.h"
#include "projectfiles/csalva.h"
#include "projectfiles/salvataggiodanneggiato.h"
#include "textio/files.h"
#include "view3d/inquadratura.h"
#include "view3d/schermovista.h"
#include "view3d/statoselezione.h"

namespace comandifile {

namespace {

using platform::Button;

bool FiniscePer(const std::string& percorso, std::string_view estensione)
{
    return percorso.size() >= estensione.size()
        && percorso.compare(percorso.size() - estensione.size(), estensione.size(), estensione) == 0;
}

// The project path followed by ".dxf"; none for a path that already ends so.
std::string NomeDxfProposto()
{
    if (globals::FileAperto.empty())
        return "*.dxf";
    return FiniscePer(globals::FileAperto, ".dxf") ? std::string() : globals::FileAperto + ".dxf";
}

// The drawing's header and tables with no entity; false, after the box, when it cannot be written.
bool ScriviDxfVuoto(const std::string& percorso)
{
    plans::clsfiledxf dxf;
    dxf.Nome = percorso;
    try {
        if (!dxf.Apri())
            return false;
        dxf.Chiudi();
        return true;
    } catch (const textio::FileError& errore) {
        platform::MousePointerService().Set(platform::Pointer::Default);
        platform::ShowMessage(errore.what(), platform::ButtonSet::Ok, platform::Icon::Critical);
        return false;
    }
}

// Reads the project at `percorso`. When its main file cannot be read nothing changes:
// the model, the path and the caption stay those of the open project.
// The path is made absolute first, whichever way it was named: the caption, the plans and the
// addresses handed to the desktop follow it.
bool Carica(FinestraPrincipale& finestra, const std::string& nome)
{
    const std::string percorso = textio::AbsolutePath(nome);
    const std::string precedente = globals::FileAperto;
    globals::FileAperto = percorso;
    projectfiles::Capri apertura(finestra);
    if (!apertura.Nome(percorso)) {
        globals::FileAperto = precedente;
        return false;
    }
    // A damaged project read in part differs from its files: no save without a question.
    CGestione& stato = globals::Required(globals::StatoModello);
    stato.Variato = stato.Danneggiato = apertura.Danneggiato();
    // The colours of a map belong to the project closed.
    globals::Required(globals::OpzioniVista).Risultati = false;
    finestra.ImpostaTitolo(TitoloProgetto(percorso));
    // A tool armed on the project closed would take the clicks on this one.
    cad::NessunoStrumento();
    cad::VistaStandard();
    return true;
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
    globals::ChiudiProgetto();
    globals::FileAperto.clear();
    globals::MaterialeAttivo.clear();
    cad::NessunoStrumento();
    // The new model has no storey: an active storey would name none.
    globals::QuotaAttiva = 0;
    globals::InizializzaModello();
    // Nothing of the project closed stays: a save of the new one must not carry its data.
    for (std::string* dato : {&globals::ComuneOpera, &globals::ProvinciaOpera, &globals::TitoloOpera,
                              &globals::Committente, &globals::Progettista})
        dato->clear();
    globals::DecretoRiferimento = static_cast<int16_t>(globals::Required(globals::ParametriSismici).Decreto);
    finestra.ImpostaTitolo(platform::ApplicationTitle);
    // Every panel from the new project: no storey, no material, no results.
    steelgenerale::AggiornaBarraStato();
    steelgenerale::ScriviStatoCalcolo();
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
}

void ApriFile(FinestraPrincipale& finestra, std::string percorso)
{
    if (percorso.size() >= 2 && percorso.front() == '"' && percorso.back() == '"')
        percorso = percorso.substr(1, percorso.size() - 2);
    if (!Carica(finestra, percorso))
        return;
    steelgenerale::AggiornaBarraStato();
}

bool Salva(FinestraPrincipale& finestra)
{
    if (globals::FileAperto.empty())
        return SalvaConNome(finestra);
    return projectfiles::SalvataggioConsentito() && projectfiles::SalvaProgetto(globals::FileAperto);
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
        std::string percorso = textio::AbsolutePath(scelto->string());
        if (!FiniscePer(percorso, ".mur"))
            percorso += ".mur";
        const bool altroProgetto = percorso != textio::AbsolutePath(globals::FileAperto);
        // A copy under another name leaves the files read as they are.
        if (altroProgetto || projectfiles::SalvataggioConsentito()) {
            globals::FileAperto = percorso;
            // No result goes with the copy: a marker found under the new name is another model's.
            if (altroProgetto)
                cad::InvalidaCalcolo();
            scritto = projectfiles::SalvaProgetto(percorso);
            // The windows that show the project's file names show the new ones.
            if (altroProgetto)
                globals::RinominaProgetto();
        }
    }
    platform::MousePointerService().Set(platform::Pointer::Default);
    finestra.ImpostaTitolo(TitoloProgetto(globals::FileAperto));
    steelgenerale::ScriviStatoCalcolo();
    return scritto;
}

void CreaDxf()
{
    platform::FileDialogRequest richiesta;
    richiesta.filter = "File di interscambio DXF (*.dxf)|*.dxf";
    richiesta.initialFile = NomeDxfProposto();
    richiesta.defaultExtension = "dxf";
    const auto scelto = platform::FileDialogService().Save(richiesta);
    if (!scelto)
        return;
    platform::MousePointerService().Set(platform::Pointer::Hourglass);
    if (!ScriviDxfVuoto(scelto->string()))
        return;
    if (platform::AskYesNo("Vuoi far partire il disegno in formato DXF da Autocad?"))
        platform::ApriDocumento(*scelto);
    platform::MousePointerService().Set(platform::Pointer::Default);
}

std::optional<std::filesystem::path> SceltaImmagineBmp()
{
    platform::FileDialogRequest richiesta;
    richiesta.filter = "Bitmap(*.bmp)|*.bmp";
    const std::string& progetto = globals::FileAperto;
    const bool giaBmp = progetto.size() >= 4 && progetto.compare(progetto.size() - 4, 4, ".bmp") == 0;
    richiesta.initialFile = progetto.empty() ? "*.bmp" : giaBmp ? "" : progetto + ".bmp";
    richiesta.defaultExtension = "bmp";
    return platform::FileDialogService().Save(richiesta);
}

}  // namespace comandifile
