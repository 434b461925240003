/*
 * The confirmations share one course: all boxes are read through one LetturaCaselle, a wrong one
 * returns with chiudi false, and otherwise the nodes change and Conclusa finishes. Where the
 * values are right but the operation makes no sense, Rifiuta shows a message and the return has
 * chiudi true without passing through Conclusa, so results and tool stay as they were. The
 * optionals read from the boxes are dereferenced only after Valide has answered true.
 */
#include "editing/confermetrasformazioni.h"

#include "calculation/invalidacalcolo.h"
#include "editing/operazioninodi.h"
#include "model/globals.h"
#include "model/nodi.h"
#include "platform/messageboxes.h"
#include "platform/services.h"
#include "view3d/selezione.h"
#include "view3d/statoselezione.h"

#include <cmath>

namespace editing {

namespace {

using platform::Pointer;

bool AlmenoUno(double valore) { return valore >= 1; }

void Rifiuta(const std::string& testo)
{
    platform::ShowMessage(testo, platform::ButtonSet::Ok, platform::Icon::Critical, "Errore");
}

// Ends a confirmed operation: the results invalidated, no tool, the dialog closed.
Conferma Conclusa(const dialogs::EsitoCaselle& caselle)
{
    // Takes back the hourglass that the move, the copy and the generation of n nodes set; the
    // other operations arrive here without it.
    platform::MousePointerService().Set(Pointer::Default);
    cad::InvalidaCalcolo();
    cad::FineStrumento(globals::ModoStrumento::Nessuno);
    return {caselle, true};
}

// The condition of a step box along `asse`, for an operation that moves a node `volte` times.
dialogs::LetturaCaselle::Condizione CondizionePasso(float Cnodo::*asse, int16_t volte)
{
    // Captures by value, because the condition is called after this function has returned.
    return [asse, volte](double passo) { return PassoAmmesso(asse, passo, volte); };
}

// The key must name a node of NodiEdificio, since the item found is dereferenced at once.
const Cnodo& NodoDiChiave(const std::string& chiave)
{
    return *globals::Required(globals::NodiEdificio).Item(std::string_view(chiave));
}

// Two picked nodes at the same place span no line: nothing can be generated on it.
bool RifiutaStessaPosizione(const std::string& primo, const std::string& secondo)
{
    if (!StessaPosizione(NodoDiChiave(primo), NodoDiChiave(secondo)))
        return false;
    Rifiuta("I due nodi scelti occupano la stessa posizione - Impossibile generare nodi.");
    return true;
}

}  // namespace

Conferma ConfermaSpostamento(const std::string& dx, const std::string& dy)
{
    dialogs::LetturaCaselle lettura;
    const auto vx = lettura.Numero(0, dx, CondizionePasso(&Cnodo::X, 1));
    const auto vy = lettura.Numero(1, dy, CondizionePasso(&Cnodo::Y, 1));
    if (!lettura.Valide())
        return {lettura.Esito()};
    platform::MousePointerService().Set(Pointer::Hourglass);
    SpostaNodi(*vx, *vy);
    return Conclusa(lettura.Esito());
}

Conferma ConfermaCopia(const std::string& copie, const std::string& dx, const std::string& dy)
{
    dialogs::LetturaCaselle lettura;
    const auto n = lettura.Intero16(0, copie, AlmenoUno);
    // The limit on a step depends on the number of copies: with 4 copies and dX 100 the last copy
    // lies 400 away. When box 0 is wrong the steps are still judged, as for one copy, so one
    // reading can report all three boxes.
    const auto vx = lettura.Numero(1, dx, CondizionePasso(&Cnodo::X, n.value_or(1)));
    const auto vy = lettura.Numero(2, dy, CondizionePasso(&Cnodo::Y, n.value_or(1)));
    if (!lettura.Valide())
        return {lettura.Esito()};
    const double d = globals::DistanzaMinimaNodi;
    // Each component is compared by itself and without its sign, not the length of the step. With
    // a minimum of 5, the step 3, -4 is refused, while 0, 5 passes because 5 is not below 5.
    if (std::fabs(*vx) < d && std::fabs(*vy) < d) {
        Rifiuta("Spostamento di copiatura minore del valore DISTANZA MINIMA NODI - Impossibile proseguire nella "
                "copiatura - Verifica nella configurazione il valore di distanza minima nodi.");
        return {lettura.Esito(), true};
    }
    platform::MousePointerService().Set(Pointer::Hourglass);
    CopiaNodi(*n, *vx, *vy);
    return Conclusa(lettura.Esito());
}

Conferma ConfermaRotazione(bool copia, const std::string& copie, const std::string& angolo, const std::string& xr,
                           const std::string& yr)
{
    dialogs::LetturaCaselle lettura;
    // Without copying, box 0 is not read, so whatever it holds cannot make the reading wrong; the
    // 0 is a filler that RuotaNodi does not receive.
    const auto n = copia ? lettura.Intero16(0, copie, AlmenoUno) : std::optional<int16_t>(0);
    const auto gradi = lettura.Numero(1, angolo);
    const auto x = lettura.Numero(2, xr, CoordinataAmmessa);
    const auto y = lettura.Numero(3, yr, CoordinataAmmessa);
    if (!lettura.Valide())
        return {lettura.Esito()};
    // Tested apart from the boxes, so that an angle of 0 gives a message and closes the dialog
    // instead of marking box 1.
    if (*gradi == 0) {
        Rifiuta("Rotazione impossibile per angolo=0 - Impossibile proseguire.");
        return {lettura.Esito(), true};
    }
    if (copia)
        CopieRuotate(*n, *gradi, *x, *y);
    else
        RuotaNodi(*gradi, *x, *y);
    cadgl::AnnullaSelezione();
    return Conclusa(lettura.Esito());
}

Conferma ConfermaGeneraNodi(const std::string& numero, const std::string& primo, const std::string& secondo)
{
    dialogs::LetturaCaselle lettura;
    const auto v = lettura.Numero(0, numero, [](double valore) { return valore <= 10000; });
    if (!lettura.Valide())
        return {lettura.Esito()};
    if (RifiutaStessaPosizione(primo, secondo))
        return {lettura.Esito(), true};
    platform::MousePointerService().Set(Pointer::Hourglass);
    // The number goes on both as read and rounded to 16 bits, with 0 when Arrotonda16 gives no
    // value.
    GeneraNodiTra(NodoDiChiave(primo), NodoDiChiave(secondo), *v, dialogs::Arrotonda16(*v).value_or(0));
    return Conclusa(lettura.Esito());
}

Conferma ConfermaNodoADistanza(const std::string& distanza, const std::string& primo, const std::string& secondo)
{
    dialogs::LetturaCaselle lettura;
    const auto d = lettura.Numero(0, distanza, CoordinataAmmessa);
    if (!lettura.Valide())
        return {lettura.Esito()};
    if (RifiutaStessaPosizione(primo, secondo))
        return {lettura.Esito(), true};
    GeneraNodoADistanza(NodoDiChiave(primo), NodoDiChiave(secondo), *d);
    return Conclusa(lettura.Esito());
}

}  // namespace editing
