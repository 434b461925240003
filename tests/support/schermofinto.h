// A view that records what the code asks of it: redraws, scene redraws and the pointer.
#pragma once

#include "view3d/proiezione.h"
#include "view3d/schermovista.h"

namespace provavista {

class SchermoFinto : public OpenGL::SchermoVista {
public:
    SchermoFinto() { OpenGL::InstallaSchermo(this); }
    ~SchermoFinto() override { OpenGL::InstallaSchermo(nullptr); }
    void Ridisegna() override { ++ridisegni; }
    void DisegnaScena() override { ++scene; }
    void ImpostaPuntatore(OpenGL::PuntatoreVista p) override { puntatore = p; }
    OpenGL::PuntatoreVista Puntatore() const override { return puntatore; }

    int ridisegni = 0, scene = 0;
    OpenGL::PuntatoreVista puntatore = OpenGL::PuntatoreVista::Croce;
};

// The last frame seen straight from above, 1 pixel a cm: a model point (x, y) lies at pixel
// (x, 599 - y) of an 800 x 600 view.
inline void FrameDallAlto()
{
    OpenGL::MatriciFrame m;
    m.viewport = {0, 0, 800, 600};
    m.modelview = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
    // glOrtho(0, 800, 0, 600, -50000, 50000)
    m.proiezione = {2.0 / 800, 0, 0, 0, 0, 2.0 / 600, 0, 0, 0, 0, -2.0 / 100000, 0, -1, -1, 0, 1};
    OpenGL::RegistraMatrici(m);
}

}  // namespace provavista
