/*
 * Turns mouse presses, moves and releases into camera changes, node picks and finished tools. A
 * press records a modifier drag, lets a plain left click pick, and then runs the step of the
 * current mode, which works on the selection phase and node keys held in cad. A move applies the
 * distance from the last remembered mouse position, first for modifier drags and then for the
 * mode's own. A release stops the drags and, in the navigation modes, brings back the wall display
 * saved at the press. Trascinamento carries the drag state between the three handlers.
 */
#include "view3d/strumenti.h"

#include "model/globals.h"
#include "model/nodi.h"
#include "model/vista.h"
#include "view3d/camera.h"
#include "view3d/pannellimouse.h"
#include "view3d/picking.h"
#include "view3d/schermovista.h"
#include "view3d/selezione.h"
#include "view3d/statoselezione.h"

#include <optional>
#include <vector>

namespace strumentivista {

StatoTrascinamento Trascinamento;

namespace {

using OpenGL::PuntatoreVista;
using Modo = globals::ModoStrumento;

DialogoNodi& Dialogo()
{
    // Built at the first call and empty until ImpostaDialogoNodi fills it, so callers test it
    // before use.
    static DialogoNodi dialogo;
    return dialogo;
}

Cvista& Vista() { return globals::Required(globals::OpzioniVista); }

void Ricorda(float x, float y)
{
    Trascinamento.xUltimo = x;
    Trascinamento.yUltimo = y;
}

// The half-size stays positive: a step that would end at or below 0 is not taken.
void Zoom(double nuova)
{
    if (nuova > 0)
        OpenGL::DistanzaVista = nuova;
}

// A mode that forced wire frame ends: back to the saved walls and mode.
void FineFilFerro()
{
    Vista().Solido = Vista().TempSolido;
    cad::FineStrumento(cad::TipoOperazionePrecedente);
}

// Coordinates of the picked nodes, in order; nothing when one of them is no node.
std::optional<std::vector<float>> Coordinate(std::initializer_list<const std::string*> chiavi)
{
    const Cnodi& nodi = globals::Required(globals::NodiEdificio);
    // Three floats a key: the second node starts at index 3 and the third at 6, which Box and
    // Piano rely on.
    std::vector<float> c;
    for (const std::string* chiave : chiavi) {
        if (!nodi.ContainsKey(*chiave))
            return std::nullopt;
        const Cnodo& n = *nodi.Item(*chiave);
        c.insert(c.end(), {n.X, n.Y, n.Z});
    }
    return c;
}

// Phase 1 projects the start node, phase 2 completes the tool, other phases do nothing. `modo` is
// a copy because the dialog can change the global mode, and the choice after it must still know
// which tool began.
void CoppiaDiNodi(Modo modo)
{
    if (cad::FaseSelezione == 1) {
        cadgl::ProiettaNodo(cad::PrimoNodo);
    } else if (cad::FaseSelezione == 2) {
        // Calling an empty std::function throws; without a dialog the tool still ends normally.
        if (Dialogo())
            Dialogo()(modo, cad::PrimoNodo, cad::SecondoNodo);
        // The dialog holds references to the two global keys, so the selection is cancelled only
        // once it has returned.
        cadgl::AnnullaSelezione();
        // The dialog may have made nodes; the pair and its rubber band are gone. The distance
        // query stays armed on its pair unless its dialog ended it.
        cad::FineStrumento(modo == Modo::DistanzaNodi ? globals::TipoOperazione : Modo::Nessuno);
        cadgl::AggiornaProprieta();
    }
}

void Box(bool seleziona)
{
    if (cad::FaseSelezione != 2)
        return;
    // A key that is no node skips the selection, but the mode ends all the same.
    if (const auto c = Coordinate({&cad::PrimoNodo, &cad::SecondoNodo})) {
        const auto box = cadgl::BoxDaiVertici((*c)[0], (*c)[1], (*c)[2], (*c)[3], (*c)[4], (*c)[5]);
        if (seleziona) {
            cadgl::SelezionaNodiContenuti(box);
            cadgl::AggiornaProprieta();
        } else {
            cadgl::MostraNodiContenuti(box);
        }
    }
    FineFilFerro();
}

void Piano()
{
    // Three points fix the plane, so the mode waits for the third pick.
    if (cad::FaseSelezione != 3)
        return;
    if (const auto c = Coordinate({&cad::PrimoNodo, &cad::SecondoNodo, &cad::TerzoNodo})) {
        const auto& v = *c;
        cadgl::FiltraNodiSulPiano(v[0], v[1], v[2], v[3], v[4], v[5], v[6], v[7], v[8]);
    }
    FineFilFerro();
}

// Pan, zoom and rotate: the left button starts a drag in wire frame, the right one leaves the
// mode.
void Navigazione(int16_t button, bool& attivo, bool conTrascinamento, float x, float y)
{
    if (button == Sinistro) {
        attivo = true;
        // Replaces the kind MouseDown may have just set: in the pan and zoom modes, Shift held
        // during the left drag rotates. Ruota passes false and leaves the kind alone.
        if (conTrascinamento)
            Trascinamento.tipo = TipoTrascinamento::Rotazione;
        Ricorda(x, y);
        // Saved before Solido is cleared, since MouseUp copies it back.
        Vista().TempSolido = Vista().Solido;
        Vista().Solido = false;
        OpenGL::RidisegnaVista();
    } else if (button == Destro) {
        cad::FineStrumento(cad::TipoOperazionePrecedente);
    }
}

void PassoDelModo(int16_t button, float x, float y)
{
    switch (globals::TipoOperazione) {
    case Modo::NodiTraDue:
    case Modo::NodoADistanza:
    case Modo::DistanzaNodi:
        CoppiaDiNodi(globals::TipoOperazione);
        break;
    case Modo::DeselezionePuntuale:
        if (button == Destro)
            cad::FineStrumento(Modo::Nessuno);  // the picks stay for the mode saved
        break;
    case Modo::PannelloSingolo:
        cad::PassoPannelloSingolo(button);
        break;
    case Modo::PannelloConsecutivo:
        cad::PassoPannelliConsecutivi(button);
        break;
    case Modo::SelezioneBox:
        OpenGL::RidisegnaVista();
        Box(true);
        break;
    case Modo::Pan:
        Navigazione(button, Trascinamento.panAttivo, true, x, y);
        break;
    case Modo::Zoom:
        Navigazione(button, Trascinamento.zoomAttivo, true, x, y);
        break;
    case Modo::SezioneXY:
    case Modo::SezioneYZ:
    case Modo::SezioneXZ:
        // Until a node is picked the section mode stays armed.
        if (!cad::NodoScelto.empty()) {
            cad::SezionePerPunto(cad::NodoScelto);  // reads the mode: before it changes
            FineFilFerro();
        }
        break;
    case Modo::Ruota:
        Navigazione(button, Trascinamento.rotazioneAttiva, false, x, y);
        break;
    case Modo::PianoPerTrePunti:
        OpenGL::RidisegnaVista();
        Piano();
        break;
    case Modo::VisualizzaBox:
        Box(false);
        break;
    default:
        break;
    }
}

// The drags that any mode allows with the modifier keys; each remembers the mouse.
void TrascinamentiConTasti(int16_t shift, float x, float y)
{
    const double dX = x - Trascinamento.xUltimo, dY = y - Trascinamento.yUltimo;
    if (shift == Maiuscolo && Trascinamento.tipo == TipoTrascinamento::Rotazione) {
        // 0.2 a pixel: a 50 pixel move turns the view by 10.
        OpenGL::RotazioneZ += dX * 0.05 * 4;
        OpenGL::RotazioneX += dY * 0.05 * 4;
    } else if (shift == Maiuscolo && Trascinamento.tipo == TipoTrascinamento::Zoom) {
        // The step grows with the half-size, so 10 pixels down always widen the view by 3%: 1000
        // becomes 1030.
        Zoom(OpenGL::DistanzaVista + dY * 1.5 * (OpenGL::DistanzaVista / 500));
    } else if (shift == Maiuscolo + Controllo && Trascinamento.tipo == TipoTrascinamento::Pan) {
        const double f = 1.5 * OpenGL::DistanzaVista / 500;
        OpenGL::TraslazioneX += dX * f;
        // Subtracted because mouse y grows downwards.
        OpenGL::TraslazioneY -= dY * f;
    } else {
        // The last position is left as it was, so the mode's own drag can still measure from it.
        return;
    }
    Ricorda(x, y);
    OpenGL::RidisegnaVista();
}

void TrascinamentoDelModo(float x, float y)
{
    const double dX = x - Trascinamento.xUltimo, dY = y - Trascinamento.yUltimo;
    switch (globals::TipoOperazione) {
    case Modo::Ruota:
        // Moves also arrive with no button held; only a left press in this mode raises the flag.
        if (!Trascinamento.rotazioneAttiva)
            return;
        OpenGL::RotazioneZ += dX * 1;
        OpenGL::RotazioneX += dY * 1;
        break;
    case Modo::Zoom:
        if (!Trascinamento.zoomAttivo)
            return;
        // A fixed 3 a pixel, whatever the half-size. From 100, 40 pixels up would give -20, which
        // Zoom refuses; the mouse is remembered even so.
        Zoom(OpenGL::DistanzaVista + dY * 3);
        break;
    case Modo::Pan:
        if (!Trascinamento.panAttivo)
            return;
        OpenGL::TraslazioneX += dX * 20;
        OpenGL::TraslazioneY -= dY * 20;
        break;
    case Modo::NodiTraDue:
    case Modo::NodoADistanza:
    case Modo::DistanzaNodi:
    case Modo::PannelloSingolo:
    case Modo::PannelloConsecutivo:
        // The rubber band from the start node to the mouse, over the scene.
        if (cad::FaseSelezione >= 1)
            OpenGL::ImpostaElastico(OpenGL::Elastico{globals::XNodoSchermo, globals::YNodoSchermo, x, y});
        // Returns without Ricorda: the band joins two absolute points and uses no mouse
        // difference.
        OpenGL::DisegnaScena();
        return;
    default:
        return;
    }
    Ricorda(x, y);
    OpenGL::RidisegnaVista();
}

}  // namespace

void MouseDown(int16_t button, int16_t shift, float x, float y)
{
    if (button == Destro && globals::TipoOperazione == Modo::Nessuno)
        OpenGL::ImpostaPuntatoreVista(PuntatoreVista::Croce);
    if ((button == Sinistro && shift == Maiuscolo) || (button == Destro && shift == Maiuscolo) ||
        (button == Sinistro && shift == Maiuscolo + Controllo)) {
        // The right button gets here only with Shift alone, so it is tested first; for the left
        // one the modifiers then tell rotation from pan.
        Trascinamento.tipo = button == Destro         ? TipoTrascinamento::Zoom
                             : shift == Maiuscolo ? TipoTrascinamento::Rotazione
                                                  : TipoTrascinamento::Pan;
        Ricorda(x, y);
    }
    // The pick comes before PassoDelModo, which reads the phase and the chosen node. Modifiers
    // exclude it, so starting a Shift drag picks nothing.
    if (button == Sinistro && shift == 0)
        cadgl::ElaboraClick(x, y);
    PassoDelModo(button, x, y);
}

void MouseMove(int16_t shift, float x, float y)
{
    // Must run first: a modifier step remembers the mouse, leaving the mode's step a difference of
    // 0, so one move is not applied twice.
    TrascinamentiConTasti(shift, x, y);
    TrascinamentoDelModo(x, y);
}

void MouseUp(int16_t button)
{
    if (button == Sinistro || button == Destro)
        Trascinamento.tipo = TipoTrascinamento::Nessuno;
    if (button == Destro)
        cad::FineStrumento(cad::TipoOperazionePrecedente);
    // Chosen after FineStrumento, so the flag is that of the mode current by then.
    bool* attivo = globals::TipoOperazione == Modo::Pan     ? &Trascinamento.panAttivo
                   : globals::TipoOperazione == Modo::Zoom  ? &Trascinamento.zoomAttivo
                   : globals::TipoOperazione == Modo::Ruota ? &Trascinamento.rotazioneAttiva
                                                            : nullptr;
    // In other modes Navigazione has saved nothing in TempSolido, so Solido is not touched.
    if (!attivo)
        return;
    *attivo = false;
    Vista().Solido = Vista().TempSolido;
    OpenGL::RidisegnaVista();
}

// Replaces the dialog installed before; an empty function removes it.
void ImpostaDialogoNodi(DialogoNodi dialogo) { Dialogo() = std::move(dialogo); }

}  // namespace strumentivista
