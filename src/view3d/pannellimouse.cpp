/*
 * Turns recorded node picks into panels on the active storey. Picking fills PrimoNodo, SecondoNodo
 * and FaseSelezione first; the step functions then read them, check the pair and add the panel.
 * The single tool restarts its picks after each pair, while the consecutive tool sets
 * SequenzaAvviata after its first panel and from then on adds one panel per accepted node. Adding
 * a panel also invalidates the calculation and redraws the view.
 */
#include "view3d/pannellimouse.h"

#include "calculation/invalidacalcolo.h"
#include "model/coincidenze.h"
#include "model/globals.h"
#include "model/pannelli.h"
#include "model/quote.h"
#include "platform/messageboxes.h"
#include "view3d/picking.h"
#include "view3d/schermovista.h"
#include "view3d/selezione.h"
#include "view3d/statoselezione.h"
#include "view3d/strumenti.h"

namespace cad {

namespace {

constexpr const char* StessoNodo = "Nodo iniziale = Nodo finale - Riseleziona il secondo nodo";

// Storeys count from 1; null when the active index is outside the list, which callers must test.
// The pointer does not own the storey.
Cquota* PianoAttivo()
{
    const CQuote& quote = globals::Required(globals::QuoteEdificio);
    if (globals::QuotaAttiva < 1 || globals::QuotaAttiva > quote.Count())
        return nullptr;
    return quote.Item(globals::QuotaAttiva).get();
}

// Shows the refusal to the user as well as answering, so it should be called once per attempt.
bool Rifiutato()
{
    const auto rifiuto = RifiutoNuovoPannello(globals::QuotaAttiva, PrimoNodo, SecondoNodo);
    if (!rifiuto)
        return false;
    platform::ShowMessage(*rifiuto, platform::ButtonSet::Ok, platform::Icon::Exclamation, "Verifica input");
    return true;
}

// The direction of a panel that another storey holds on the same two nodes, the last one found.
void AllineaDirezione()
{
    const CQuote& quote = globals::Required(globals::QuoteEdificio);
    for (int32_t i = 1; i <= quote.Count(); ++i) {
        if (i == globals::QuotaAttiva)
            continue;
        for (const auto& pannello : *quote.Item(i)->Muro) {
            // Picks N1, N2 become N2, N1 when another storey holds N2 to N1. The scan goes on with
            // the new pair, so a later storey holding N1 to N2 turns it back.
            if (pannello->ini == SecondoNodo && pannello->fin == PrimoNodo) {
                PrimoNodo = pannello->ini;
                SecondoNodo = pannello->fin;
            }
        }
    }
}

void AggiungiPannello(Cquota& piano)
{
    // Only a panel of storey 1 gets a blinding width; the others get 0.
    const float magrone = globals::QuotaAttiva == 1 ? globals::LarghezzaMagrone : 0.0f;
    piano.Muro->Add(PrimoNodo, SecondoNodo, globals::SpessoreAttivo, globals::MaterialeAttivo, false, 0, 0, 0, 0,
                    false, true, 0, 0, 0, 0, 0, magrone);
}

// The right button ends a panel tool; the saved mode goes too, so the release leaves no tool.
bool FineConDestro(int16_t button)
{
    if (button != strumentivista::Destro)
        return false;
    TipoOperazionePrecedente = globals::ModoStrumento::Nessuno;
    NessunoStrumento();
    return true;
}

void Errore(const char* testo)
{
    platform::ShowMessage(testo, platform::ButtonSet::Ok, platform::Icon::Critical, "Errore");
}

}  // namespace

void PassoPannelloSingolo(int16_t button)
{
    if (FineConDestro(button))
        return;
    // With one node picked there is no panel yet: only its screen position is stored.
    if (FaseSelezione == 1) {
        cadgl::ProiettaNodo(PrimoNodo);
        return;
    }
    if (FaseSelezione != 2)
        return;
    // The storey is tested first, so no refusal message appears when there is none.
    if (Cquota* piano = PianoAttivo(); piano && !Rifiutato()) {
        AllineaDirezione();
        AggiungiPannello(*piano);
    }
    // Reached after a refusal too: the user starts again from the first node.
    FaseSelezione = 0;
    cadgl::AnnullaSelezione();
    cadgl::AggiornaProprieta();
    InvalidaCalcolo();
    OpenGL::RidisegnaVista();
}

void PassoPannelliConsecutivi(int16_t button)
{
    if (FineConDestro(button))
        return;
    Cquota* piano = PianoAttivo();
    if (SequenzaAvviata) {
        // Without a panel on the active storey there is no end to compare: refused as a repeat.
        if (!piano || piano->Muro->Count() == 0 || SecondoNodo == piano->Muro->Item(piano->Muro->Count())->fin) {
            Errore(StessoNodo);
            return;
        }
        if (Rifiutato())
            return;
        AggiungiPannello(*piano);
        cadgl::ProiettaNodo(SecondoNodo);
        OpenGL::RidisegnaVista();
        InvalidaCalcolo();
    } else if (FaseSelezione == 2) {
        if (PrimoNodo == SecondoNodo) {
            Errore(StessoNodo);
            return;
        }
        // A refusal leaves the phase at 2 with no chain started, so the next node picked is paired
        // with the second one.
        if (!piano || Rifiutato())
            return;
        AllineaDirezione();
        AggiungiPannello(*piano);
        OpenGL::RidisegnaVista();
        cadgl::ProiettaNodo(SecondoNodo);
        SequenzaAvviata = true;
        InvalidaCalcolo();
    } else if (FaseSelezione == 1) {
        cadgl::ProiettaNodo(PrimoNodo);
    }
}

}  // namespace cad
