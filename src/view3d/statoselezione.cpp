/*
 * Holds the tools' shared pick state and ends a tool by changing the mode, resetting pointer and
 * rubber band, then redrawing.
 */
#include "view3d/statoselezione.h"

#include "model/globals.h"
#include "textio/numbers.h"
#include "view3d/schermovista.h"

namespace cad {

int16_t FaseSelezione = 0;
std::string PrimoNodo;
std::string SecondoNodo;
std::string TerzoNodo;
bool SequenzaAvviata = false;
std::string NodoScelto;
globals::ModoStrumento TipoOperazionePrecedente = globals::ModoStrumento::Nessuno;

namespace {

// A key that holds no number counts as 0, as an empty key does.
double ValoreChiave(const std::string& chiave) { return textio::ParseNumber(chiave).value_or(0.0); }

}  // namespace

bool BoxSelezioneCompleto()
{
    // An empty, "0" or non-numeric key counts as not picked.
    return globals::TipoOperazione == globals::ModoStrumento::SelezioneBox && ValoreChiave(PrimoNodo) > 0 &&
           ValoreChiave(SecondoNodo) > 0;
}

void FineStrumento(globals::ModoStrumento seguente)
{
    // Set before the redraw below, so the new frame is drawn in the new mode.
    globals::TipoOperazione = seguente;
    OpenGL::ImpostaPuntatoreVista(OpenGL::PuntatoreVista::Croce);
    OpenGL::CancellaElastico();
    OpenGL::RidisegnaVista();
}

void NessunoStrumento()
{
    // Cleared first because FineStrumento redraws; the picked keys themselves are left as they
    // are.
    FaseSelezione = 0;
    SequenzaAvviata = false;
    FineStrumento(globals::ModoStrumento::Nessuno);
}

}  // namespace cad
