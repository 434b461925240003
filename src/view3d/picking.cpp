/*
 * Finds the node or panel under a click and applies the current tool mode to it. ElaboraClick
 * tests the model against the matrices of the last frame, then SuNodo or SuPannello changes the
 * selection flags and, for the picking tools, the shared keys and phase in cad. A step that
 * answers false ends the click without refreshing the panes or the view. ProiettaNodo uses the
 * same projection to store a node's screen position for other code.
 */
#include "view3d/picking.h"

#include "model/globals.h"
#include "model/nodi.h"
#include "model/quote.h"
#include "platform/messageboxes.h"
#include "view3d/schermovista.h"
#include "view3d/statoselezione.h"

#include <cmath>

namespace cadgl {

namespace {

using OpenGL::PuntatoreVista;
using Modo = globals::ModoStrumento;

// A function-local static, so the callback exists from its first use whatever the order in which
// the program's globals are initialised.
std::function<void()>& AggiornamentoProprieta()
{
    static std::function<void()> aggiorna;
    return aggiorna;
}

// The projection in picture-box pixels, y down.
std::optional<PuntoFinestra> InFinestra(const OpenGL::MatriciFrame& m, double x, double y, double z)
{
    auto p = OpenGL::Proietta(m, x, y, z);
    if (p)
        p->y = m.viewport[3] - p->y - 1;
    return p;
}

// Strictly inside the square of half-side `lato` around p, bounds in single precision.
bool Dentro(const PuntoFinestra& p, float x, float y, double lato)
{
    // With p.x = 100 and half-side 5, x = 95 and x = 105 both miss.
    return static_cast<float>(p.x - lato) < x && x < static_cast<float>(p.x + lato) &&
           static_cast<float>(p.y - lato) < y && y < static_cast<float>(p.y + lato);
}

// Halves go to the even neighbour in the default rounding mode: 2.5 gives 2 and 3.5 gives 4.
float Intero(double v) { return static_cast<float>(std::nearbyint(v)); }

void Errore(const std::string& testo) { platform::ShowMessage(testo, platform::ButtonSet::Ok, platform::Icon::Critical, "Errore"); }

constexpr const char* StessoNodo = "Nodo iniziale = Nodo finale - Riseleziona il secondo nodo";

// Each step answers false when the pick is refused: the click then ends.
// The first two picks of a pair or a chain: a node, then another one.
bool PrimiDueNodi(const std::string& chiave)
{
    if (cad::FaseSelezione == 0) {
        cad::PrimoNodo = chiave;
        cad::FaseSelezione = 1;
        OpenGL::ImpostaPuntatoreVista(PuntatoreVista::Due);
    } else if (cad::FaseSelezione == 1) {
        if (chiave == cad::PrimoNodo) {
            Errore(StessoNodo);
            return false;
        }
        cad::SecondoNodo = chiave;
        cad::FaseSelezione = 2;
    }
    return true;
}

bool PassoCoppia(const std::string& chiave)
{
    // Read before PrimiDueNodi, which moves the phase on to 2; afterwards the second pick could
    // not be told from a later one.
    const bool secondo = cad::FaseSelezione == 1;
    if (!PrimiDueNodi(chiave))
        return false;
    if (secondo) {
        OpenGL::ImpostaPuntatoreVista(PuntatoreVista::Uno);
        cad::SequenzaAvviata = true;
    }
    return true;
}

// From the third pick on, the chain moves on by one node.
bool PassoCatena(const std::string& chiave)
{
    if (cad::FaseSelezione != 2)
        return PrimiDueNodi(chiave);
    // With N1, N2 stored, picking N3 gives N2, N3. Repeats are not checked here:
    // PassoPannelliConsecutivi refuses them for the panel chain.
    cad::PrimoNodo = cad::SecondoNodo;
    cad::SecondoNodo = chiave;
    return true;
}

bool PassoTrePunti(const std::string& chiave)
{
    switch (cad::FaseSelezione) {
    case 0:
        // Phases 0 and 1 go through PassoCatena to PrimiDueNodi, so the first two picks follow the
        // same rules as a pair.
        return PassoCatena(chiave);
    case 1:
        if (!PassoCatena(chiave))
            return false;
        OpenGL::ImpostaPuntatoreVista(PuntatoreVista::Tre);
        return true;
    case 2:
        // Compared with the second node only; a refusal keeps the phase at 2, so the third pick
        // can be repeated.
        if (chiave == cad::SecondoNodo) {
            Errore("Nodo 3 = Nodo 2 - Riseleziona il Terzo nodo");
            return false;
        }
        cad::TerzoNodo = chiave;
        cad::FaseSelezione = 3;
        return true;
    case 3:
        cad::PrimoNodo = cad::SecondoNodo;
        cad::SecondoNodo = chiave;
        return true;
    default:
        return true;
    }
}

// What the tool mode does with a node hit; false when the click ends with nothing done.
bool SuNodo(Cnodo& nodo)
{
    const std::string& chiave = nodo.IDCHIAVE;
    switch (globals::TipoOperazione) {
    case Modo::NodiTraDue:
    case Modo::NodoADistanza:
    case Modo::DistanzaNodi:
    case Modo::PannelloSingolo:
        if (!PassoCoppia(chiave))
            return false;
        break;
    case Modo::PannelloConsecutivo:
    case Modo::SelezioneBox:
    case Modo::VisualizzaBox:
        if (!PassoCatena(chiave))
            return false;
        break;
    case Modo::PianoPerTrePunti:
        if (!PassoTrePunti(chiave))
            return false;
        break;
    case Modo::InterrogaNodi:
    case Modo::SezioneXY:
    case Modo::SezioneYZ:
    case Modo::SezioneXZ:
        // These modes need a single node: each click replaces the one stored before.
        cad::NodoScelto = chiave;
        break;
    case Modo::DeselezionePuntuale:
        nodo.Sel = false;
        // Returns before the toggle below, which would select the node again.
        return true;
    case Modo::Pan:
    case Modo::Zoom:
    case Modo::Ruota:
        return false;
    default:
        break;
    }
    // Shared by the picking tools and the default mode: clicking a node that is already selected
    // deselects it.
    nodo.Sel = !nodo.Sel;
    return true;
}

// What the tool mode does with a panel hit; false when the click ends with nothing done.
bool SuPannello(Cpannello& pannello)
{
    switch (globals::TipoOperazione) {
    case Modo::NodiTraDue: case Modo::NodoADistanza: case Modo::DistanzaNodi:
    case Modo::PannelloSingolo: case Modo::PannelloConsecutivo:
    case Modo::SelezioneBox: case Modo::VisualizzaBox: case Modo::PianoPerTrePunti:
    case Modo::InterrogaNodi: case Modo::SezioneXY: case Modo::SezioneYZ: case Modo::SezioneXZ:
    case Modo::Pan: case Modo::Zoom: case Modo::Ruota:
        // Modes that work on nodes or move the camera ignore panels, so a click that lands on one
        // changes nothing.
        return false;
    case Modo::DeselezionePuntuale:
        return true;  // the panel keeps its selection; the panes and the view are refreshed
    default:
        pannello.Sel = !pannello.Sel;
        return true;
    }
}

}  // namespace

// Nodes are tried before panels, so a node wins where both are in reach. The first visible node in
// list order within 5 pixels is taken, not the nearest to the pointer or to the viewer. A panel is
// hit only around its midpoint, within 10 pixels.
Colpito TrovaElemento(const OpenGL::MatriciFrame& matrici, const Cnodi& nodi, const CQuote& quote, float x, float y)
{
    for (const auto& nodo : nodi) {
        if (!nodo->Ved)
            continue;
        const auto p = InFinestra(matrici, nodo->X, nodo->Y, nodo->Z);
        if (p && Dentro(*p, x, y, 5))
            return {Colpito::Cosa::Nodo, nodo->IDCHIAVE, nullptr};
    }
    Colpito colpito;
    for (const auto& piano : quote) {
        // Mid-height between the storey's own two levels: QuotaIni 0 and Quota 300 give 150. The
        // sum is made in double and then rounded to a whole number, like the plan midpoint below.
        const float zm = Intero((double(piano->Quota) + double(piano->QuotaIni)) / 2);
        for (const auto& pannello : *piano->Muro) {
            // Both end keys are checked before the nodes are fetched.
            if (!pannello->Ved || !nodi.ContainsKey(pannello->ini) || !nodi.ContainsKey(pannello->fin))
                continue;
            const Cnodo& I = *nodi.Item(pannello->ini);
            const Cnodo& J = *nodi.Item(pannello->fin);
            const auto p = InFinestra(matrici, Intero((double(I.X) + J.X) / 2), Intero((double(I.Y) + J.Y) / 2), zm);
            if (p && Dentro(*p, x, y, 10)) {
                colpito = {Colpito::Cosa::Pannello, pannello->IDCHIAVE, pannello.get()};
                // Leaves the inner loop only: later storeys are still searched, and a hit there
                // replaces this one. Within a storey the first panel hit wins.
                break;
            }
        }
    }
    return colpito;
}

void ElaboraClick(float x, float y)
{
    const auto& matrici = OpenGL::UltimeMatrici();
    // No frame has been recorded yet, so there is no camera to test the click against.
    if (!matrici)
        return;
    Cnodi& nodi = globals::Required(globals::NodiEdificio);
    const Colpito colpito = TrovaElemento(*matrici, nodi, globals::Required(globals::QuoteEdificio), x, y);
    bool fatto = false;
    if (colpito.cosa == Colpito::Cosa::Nodo)
        fatto = SuNodo(*nodi.Item(colpito.chiave));
    else if (colpito.cosa == Colpito::Cosa::Pannello)
        fatto = SuPannello(*colpito.pannello);
    if (!fatto)
        return;
    // The panes are refreshed before the redraw, once the selection flags have their new values.
    AggiornaProprieta();
    OpenGL::DisegnaScena();
}

void ProiettaNodo(const std::string& chiave)
{
    const auto& matrici = OpenGL::UltimeMatrici();
    const Cnodi& nodi = globals::Required(globals::NodiEdificio);
    // When the node is missing or cannot be projected, the stored screen position keeps its old
    // value.
    if (!matrici || !nodi.ContainsKey(chiave))
        return;
    const Cnodo& nodo = *nodi.Item(chiave);
    const auto p = InFinestra(*matrici, nodo.X, nodo.Y, nodo.Z);
    if (!p)
        return;
    globals::XNodoSchermo = static_cast<float>(p->x);
    globals::YNodoSchermo = static_cast<float>(p->y);
}

void ImpostaAggiornaProprieta(std::function<void()> aggiorna) { AggiornamentoProprieta() = std::move(aggiorna); }

void AggiornaProprieta()
{
    // Does nothing until a callback has been set; setting an empty function switches the refresh
    // off again.
    if (AggiornamentoProprieta())
        AggiornamentoProprieta()();
}

}  // namespace cadgl
