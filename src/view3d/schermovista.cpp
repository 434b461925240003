/*
 * Holds what passes between the tools, the drawing routines and the window: the installed view,
 * the frame's texts and one pending rubber band.
 */
#include "view3d/schermovista.h"

#include <utility>

namespace OpenGL {

namespace {

// Not owned, so it must be uninstalled before the view is destroyed.
SchermoVista* schermo = nullptr;

std::vector<TestoVista>& Testi()
{
    // Built on first use, so no other file's static initialisation can come too early.
    static std::vector<TestoVista> testi;
    return testi;
}

std::optional<Elastico>& InAttesa()
{
    static std::optional<Elastico> elastico;
    return elastico;
}

}  // namespace

void InstallaSchermo(SchermoVista* nuovo) { schermo = nuovo; }

void RidisegnaVista()
{
    if (schermo)
        schermo->Ridisegna();
}

void DisegnaScena()
{
    if (schermo)
        schermo->DisegnaScena();
}

void ImpostaPuntatoreVista(PuntatoreVista puntatore)
{
    if (schermo)
        schermo->ImpostaPuntatore(puntatore);
}

void ScriviTesto(TestoVista testo) { Testi().push_back(std::move(testo)); }

void CancellaTesti() { Testi().clear(); }

const std::vector<TestoVista>& TestiFrame() { return Testi(); }

void ImpostaElastico(const Elastico& elastico) { InAttesa() = elastico; }

// The exchange leaves nullopt behind, so a second call gets nothing.
std::optional<Elastico> PrendiElastico() { return std::exchange(InAttesa(), std::nullopt); }

void CancellaElastico() { InAttesa().reset(); }

}  // namespace OpenGL
