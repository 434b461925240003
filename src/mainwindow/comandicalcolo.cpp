/*
 * Guards the start of the calculation and serves the commands on nodes, restraints and rigid
 * planes. The start first asks for a refusal, a ready-made message box or nothing, and opens the
 * calculation window only when there is none. The node commands check the selection or ask the
 * user before acting, and those that make the results stale call InvalidaCalcolo. Model, view
 * options and tool mode are shared through globals, so changes made here are seen by the rest of
 * the program.
 */
#include "mainwindow/comandicalcolo.h"

#include "calculation/invalidacalcolo.h"
#include "mainwindow/finestraprincipale.h"
#include "model/condizioni.h"
#include "model/globals.h"
#include "model/nodi.h"
#include "model/sisma.h"
#include "model/variato.h"
#include "model/vista.h"
#include "platform/messageboxes.h"
#include "platform/services.h"
#include "view3d/schermovista.h"
#include "view3d/statoselezione.h"

namespace comandicalcolo {

namespace {

using platform::ButtonSet;
using platform::Icon;

platform::MessageBox Errore(std::string testo)
{
    return {std::move(testo), ButtonSet::Ok, Icon::Critical, platform::ApplicationTitle};
}

// The selection check comes first, so the question is not put when it fails. Both reset commands
// share this path and differ only in the text of the question.
void AzzeraSuNodi(const std::string& domanda)
{
    if (!cad::VerificaSelezioneNodi())
        return;
    if (platform::AskYesNo(domanda))
        cad::InvalidaCalcolo();
}

}  // namespace

// Only builds the box and does not show it, so the rule can be tested without a window;
// CalcoloModello shows it.
std::optional<platform::MessageBox> RifiutoCalcolo()
{
    const Ccdchi& condizioni = globals::Required(globals::CondizioniCarico);
    // Tested before the type of analysis, so a seismic project also needs at least one condition.
    if (condizioni.Count() == 0)
        return Errore("Non sono state definite Condizioni di Carico.\r\n"
                      "Non è possibile proseguire il calcolo.");
    // Spectra matter only in a static project; with any other type of analysis the conditions are
    // accepted as they are.
    if (globals::Required(globals::ParametriSismici).Verifica != AnalisiSismica::SoloStatica)
        return std::nullopt;
    // The first seismic condition found is enough to refuse. A Spettro written "slu" would not
    // match.
    for (const auto& condizione : condizioni)
        if (condizione->Spettro == "SLU" || condizione->Spettro == "SLD")
            return Errore("IL progetto è di tipo Statico, ma risultano combinazioni simiche.\r\n"
                          "Cancella o trasforma le combinazioni sismiche in statiche.\r\n"
                          "Non è possibile proseguire il calcolo.");
    return std::nullopt;
}

void CalcoloModello(FinestraPrincipale& finestra)
{
    if (const auto rifiuto = RifiutoCalcolo()) {
        platform::MessageBoxService().Show(*rifiuto);
        return;
    }
    finestra.ApriFinestraCalcolo();
}

void AssegnaCarichiAiNodi()
{
    if (globals::Required(globals::CondizioniCarico).Count() > 0) {
        // The result is not used: the command ends here whether or not the check succeeds.
        cad::VerificaSelezioneNodi();
        return;
    }
    platform::ShowMessage("Impossibile Proseguire, non risulta nessuna condizione di carico.\r\n"
                          "E' necessario definire prima le condizioni da carico.",
                          ButtonSet::Ok, Icon::Critical, "ERRORE");
}

void AzzeraCarichiAiNodi() { AzzeraSuNodi("Vuoi Azzerare i carichi nei nodi selezionati?"); }

void AzzeraMasseAiNodi() { AzzeraSuNodi("Vuoi Azzerare i le Masse nei nodi selezionati?"); }

void SvincolaTuttiINodi()
{
    if (!platform::AskYesNo("Vuoi rimuovere i vincoli in tutti i nodi della struttura?"))
        return;
    // Goes through all nodes, whatever the selection, and restraint indexes run from 1 to 6. Codes
    // 1, 1, 1, 0, 0, 2 become 0, 0, 0, 0, 0, 2.
    for (const auto& nodo : globals::Required(globals::NodiEdificio))
        for (int16_t k = 1; k <= 6; ++k)
            if (nodo->Vincolo(k) == 0 || nodo->Vincolo(k) == 1)
                nodo->SetVincolo(k, 0);
    // Marks the project as changed, so that New and Open ask about saving, and then drops results
    // that were calculated with the old restraints. Both happen even when every code was already
    // 0.
    globals::SegnaVariato();
    cad::InvalidaCalcolo();
    OpenGL::RidisegnaVista();
}

void PianoRigido(globals::ModoStrumento modo)
{
    // The mode comes from the caller, one for each of the two commands. Clearing the chosen nodes
    // keeps picks made with an earlier tool from counting for this one.
    globals::TipoOperazione = modo;
    cad::NodoScelto.clear();
    globals::Required(globals::OpzioniVista).Solido = false;
    OpenGL::ImpostaPuntatoreVista(OpenGL::PuntatoreVista::Uno);
}

std::string TestoAiutoSelezione()
{
    return "La selezione rappresenta una parte fondamentale dell'applicazione.\r\n"
           "In alcune situazione, soprattutto nel caso di sovraffollamento di oggetti nello schermo, "
           "potrebbe risultare difficile la selezione.\r\n"
           "In questi casi, quando si intende selezionare i NODI è consigliato lavorare in modalità "
           "VISTA-WIRE FRAME\r\n"
           "In questi casi, quando si intende selezionare le ASTE è consigliato lavorare in modalità "
           "VISTA-SOLIDO\r\n"
           "Utilizzando l'accoppiata del tasto CTRL + MOUSE in movimento la selezione sarà molto semplice.\r\n"
           "Sarà come spazzolare sopra gli elementi";
}

}  // namespace comandicalcolo
