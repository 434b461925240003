/*
 * Switches the flags of the shared Cvista that decide how the model is drawn. Solido alone backs
 * both check marks, so exactly one of them is on at a time.
 */
#include "mainwindow/comandivista.h"

#include "model/globals.h"
#include "model/vista.h"
#include "view3d/schermovista.h"
#include "view3d/statoselezione.h"

namespace comandivista {

namespace {

Cvista& Vista() { return globals::Required(globals::OpzioniVista); }

}  // namespace

void InterrogaNodi()
{
    globals::TipoOperazione = globals::ModoStrumento::InterrogaNodi;
    cad::NodoScelto.clear();
    Vista().Solido = false;
}

void VistaWireFrame() { Vista().Solido = false; }

void VistaSolida() { Vista().Solido = true; }

// With Vediij off, a call sets wire frame, turns Aste off and returns false, leaving the repaint
// to the caller; the next call reverses all three flags and draws at once, after the last of them
// is set.
bool VediIJ()
{
    Cvista& vista = Vista();
    if (vista.Vediij) {
        vista.Solido = true;
        vista.Vediij = false;
        vista.Aste = true;
        OpenGL::DisegnaScena();
        return true;
    }
    vista.Solido = false;
    vista.Vediij = true;
    vista.Aste = false;
    return false;
}

bool InFilDiFerro() { return !Vista().Solido; }

bool InSolido() { return Vista().Solido; }

}  // namespace comandivista
