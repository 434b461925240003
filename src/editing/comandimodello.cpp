/*
 * Carries out the menu commands that act on nodes, panels and their loads, or arms the tools that
 * wait for picks in the view. A command first checks its preconditions or the selection, asks
 * where the change is destructive, then alters the model and calls cad::InvalidaCalcolo. Arming
 * leaves the model's geometry alone and sets the state shared with the view:
 * globals::TipoOperazione for the mode, cad::FaseSelezione and cad::SequenzaAvviata for the
 * progress of the picks.
 */
#include "editing/comandimodello.h"

#include "calculation/invalidacalcolo.h"
#include "editing/selezioni.h"
#include "model/carichicasi.h"
#include "model/globals.h"
#include "model/nodi.h"
#include "model/quote.h"
#include "model/vista.h"
#include "platform/messageboxes.h"
#include "textio/numbers.h"
#include "view3d/schermovista.h"
#include "view3d/selezione.h"
#include "view3d/statoselezione.h"

#include <string>
#include <utility>
#include <vector>

namespace editing {

namespace {

using platform::ButtonSet;
using platform::Icon;

void Avverti(const std::string& testo, const std::string& titolo = platform::ApplicationTitle)
{
    platform::ShowMessage(testo, ButtonSet::Ok, Icon::Exclamation, titolo);
}

// A dialog not supplied is an empty function, and calling that would throw std::bad_function_call.
void Esegui(const Apri& dialogo)
{
    if (dialogo)
        dialogo();
}

CQuote& Quote() { return globals::Required(globals::QuoteEdificio); }

// Opens the storeys dialog but still answers false, whatever is chosen there: the user has to
// start the command again.
bool QuotaAttivaDefinita(const DialoghiMancanti& dialoghi)
{
    if (globals::QuotaAttiva != 0)
        return true;
    Avverti("Attenzione, non hai definito una quota attiva su cui generare i pannelli.");
    Esegui(dialoghi.quote);
    return false;
}

// Only storey 1 needs a blinding width; on another storey the gate passes even with the width at
// 0.
bool MagroneDefinito(const DialoghiMancanti& dialoghi)
{
    if (globals::QuotaAttiva != 1 || globals::LarghezzaMagrone != 0)
        return true;
    Avverti("Attenzione, Quota Attiva n°1. \rPrima di proseguire è indispensabile definire un MAGRONE ATTIVO",
            "ERRORE");
    Esegui(dialoghi.fondazione);
    return false;
}

// The thickness dialog may leave it at 0: the tool waits for a positive one.
bool SpessoreDefinito(const DialoghiMancanti& dialoghi)
{
    // Tested again after the dialog, so unlike the other gates this one lets the command go on
    // once a positive thickness has been given.
    if (globals::SpessoreAttivo > 0)
        return true;
    Avverti("Lo spessore attivo risulta pari a 0.");
    Esegui(dialoghi.spessore);
    return globals::SpessoreAttivo > 0;
}

bool MaterialeDefinito(const DialoghiMancanti& dialoghi)
{
    if (!globals::MaterialeAttivo.empty())
        return true;
    Avverti("Attenzione, non è stata definito alcuna MATERIALE ATTIVO. \rPrima di proseguire è indispensabile "
            "definire un MATERIALE ATTIVO",
            "ERRORE");
    Esegui(dialoghi.materiali);
    return false;
}

// Keys are compared by the number they begin with, not character by character.
bool StessoNodo(const std::string& a, const std::string& b)
{
    return textio::LeadingNumber(a) == textio::LeadingNumber(b);
}

}  // namespace

// BucoL measured from the other end, so that the opening stays where it is.
void Rovescia(Cpannello& pannello)
{
    std::swap(pannello.ini, pannello.fin);
    if (pannello.Buco) {
        // In a 400 cm panel an opening 120 wide at 50 from the old start lies 400 - 50 - 120 = 230
        // from the new one. Reversing again gives 50 back. The result is rounded to a whole number
        // because the offset is kept as one.
        const float da = pannello.Lunghezza() - pannello.BucoL - pannello.BucoB;
        pannello.BucoL = textio::RoundToInt16(da);
    }
}

int32_t NodoDaModificare()
{
    cad::FaseSelezione = 0;
    globals::TipoOperazione = globals::ModoStrumento::ModificaNodo;
    const int32_t posizione = cad::NodoSelezionatoUnico();
    // VerificaSelezioneNodi is called whatever the position is, as it stands first in the
    // condition. The mode set above stays in force even when 0 is returned.
    if (!cad::VerificaSelezioneNodi() || posizione < 1)
        return 0;
    return posizione;
}

void CancellaNodi()
{
    cad::FaseSelezione = 0;
    globals::TipoOperazione = globals::ModoStrumento::CancellaNodi;
    // The question comes last, so it is asked only when the selection can really be deleted.
    if (!cad::VerificaSelezioneNodi() || !cad::NodiCancellabili() ||
        !platform::AskYesNo("Vuoi cancellare i nodi selezionati"))
        return;
    Cnodi& nodi = globals::Required(globals::NodiEdificio);
    // Runs backwards because a removal moves the later nodes down: going up, removing node 3 would
    // turn node 4 into 3 and the loop would skip it.
    for (int32_t i = nodi.Count(); i >= 1; --i)
        if (nodi.Item(i)->Sel)
            nodi.Remove(i);
    cad::InvalidaCalcolo();
}

void ArmaDueNodi(globals::ModoStrumento modo)
{
    cad::FaseSelezione = 0;
    globals::TipoOperazione = modo;
    // NodoADistanza leaves the view as it is; the other modes save the solid setting in TempSolido
    // before turning it off, and the order of the two assignments matters.
    if (modo != globals::ModoStrumento::NodoADistanza) {
        Cvista& vista = globals::Required(globals::OpzioniVista);
        vista.TempSolido = vista.Solido;
        vista.Solido = false;
    }
    cadgl::AnnullaSelezione();
    OpenGL::ImpostaPuntatoreVista(OpenGL::PuntatoreVista::Uno);
}

bool ArmaPannelli(globals::ModoStrumento modo, const DialoghiMancanti& dialoghi)
{
    // The gates stand before any change, so a refusal leaves the mode, the visibility and the
    // selection untouched. They stop at the first failure, so one thing is asked for at a time,
    // and the storey comes first because the blinding gate depends on which one is active.
    if (!QuotaAttivaDefinita(dialoghi) || !SpessoreDefinito(dialoghi) || !MaterialeDefinito(dialoghi) ||
        !MagroneDefinito(dialoghi))
        return false;
    globals::Required(globals::OpzioniVista).Solido = false;
    CQuote& quote = Quote();
    for (int32_t k = 1; k <= quote.Count(); ++k)
        for (const auto& pannello : *quote.Item(k)->Muro)
            pannello->Ved = k == globals::QuotaAttiva;
    cad::FaseSelezione = 0;
    globals::TipoOperazione = modo;
    cad::SequenzaAvviata = false;
    OpenGL::ImpostaPuntatoreVista(OpenGL::PuntatoreVista::Uno);
    cadgl::AnnullaSelezione();
    return true;
}

// Thickness and material are not asked for here, and no mode is armed.
bool PuoInserirePannelloNumerico(const DialoghiMancanti& dialoghi)
{
    return QuotaAttivaDefinita(dialoghi) && MagroneDefinito(dialoghi);
}

bool PuoCopiarePannelli()
{
    globals::TipoOperazione = globals::ModoStrumento::CopiaPannelli;
    cad::SequenzaAvviata = false;
    return GestioneMuri::VerificaSelezionePannelli();
}

void CancellaPannelli()
{
    if (!GestioneMuri::VerificaSelezionePannelli() ||
        !platform::AskYesNo("Vuoi cancellare tutti i Pannelli selezionati"))
        return;
    for (const auto& quota : Quote()) {
        Cpannelli& muri = *quota->Muro;
        // Backwards within each storey, as in CancellaNodi, so that a removal does not shift
        // panels still to be examined.
        for (int32_t i = muri.Count(); i >= 1; --i)
            if (muri.Item(i)->Sel)
                muri.Remove(i);
    }
    cad::InvalidaCalcolo();
}

void InvertiIJ()
{
    if (!GestioneMuri::VerificaSelezionePannelli() ||
        !platform::AskYesNo("Vuoi Invertire I e J (nodi iniziali e finali) dei pannelli selezionati"))
        return;
    // The selected panels are all reversed and noted before the unselected ones are examined,
    // since the second pass compares against their new ends.
    std::vector<std::pair<std::string, std::string>> rovesciati;  // new ini, new fin
    for (const auto& quota : Quote())
        for (const auto& pannello : *quota->Muro)
            if (pannello->Sel) {
                Rovescia(*pannello);
                rovesciati.emplace_back(pannello->ini, pannello->fin);
            }
    for (const auto& [ini, fin] : rovesciati)
        for (const auto& quota : Quote())
            for (const auto& pannello : *quota->Muro)
                if (!pannello->Sel && StessoNodo(pannello->ini, fin) && StessoNodo(pannello->fin, ini))
                    Rovescia(*pannello);
    cad::InvalidaCalcolo();
}

void ModificaCarichiPannelli(const Apri& editorCarichi)
{
    if (!GestioneMuri::VerificaSelezionePannelli())
        return;
    int selezionati = 0;
    for (const auto& quota : Quote())
        for (const auto& pannello : *quota->Muro)
            selezionati += pannello->Sel ? 1 : 0;
    // The results are invalidated once the editor returns, without asking whether a load was
    // changed.
    if (selezionati == 1) {
        Esegui(editorCarichi);
        cad::InvalidaCalcolo();
        return;
    }
    platform::ShowMessage("Sona stati selezionati più pannelli.\r\nLa selezione multipla consente solo\r\ndi azzerare "
                          "tutti i carichi presenti nei pannelli selezionati.\r\nPer modificare o cancellare un solo "
                          "carico, bisogna selezionare un singolo pannello.",
                          ButtonSet::Ok, Icon::Information, "Messaggio di Servizio");
    if (!platform::AskYesNo("Vuoi azzerare i carichi nei pannelli selezionati?"))
        return;
    for (const auto& quota : Quote())
        for (const auto& pannello : *quota->Muro)
            if (pannello->Sel)
                for (int16_t k = 1; k <= NumeroCasiCarico; ++k)
                    pannello->Carico(k) = std::make_shared<CaricoAste>();
    cad::InvalidaCalcolo();
}

}  // namespace editing
