// How code outside the window reaches the 3-D view: a full redraw, a scene redraw, the view's
// mouse pointer and the texts written over the finished frame. The window installs its view;
// with none installed (core tests) the calls do nothing.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace OpenGL {

// The pointer over the view: the cross when no tool waits, or a picture telling what the next
// click does (pick the first, second, third node; pan; zoom; rotate; deselect; brush).
enum class PuntatoreVista { Croce, Uno, Due, Tre, Mano, Zoom, Ruota, DelSel, Scopa };

class SchermoVista {
public:
    virtual ~SchermoVista() = default;
    // Projection, lights, material and scene, drawn before the call returns.
    virtual void Ridisegna() = 0;
    // The scene under the current projection.
    virtual void DisegnaScena() = 0;
    virtual void ImpostaPuntatore(PuntatoreVista puntatore) = 0;
    virtual PuntatoreVista Puntatore() const = 0;
};

// Not owned; null uninstalls.
void InstallaSchermo(SchermoVista* schermo);

void RidisegnaVista();
void DisegnaScena();
void ImpostaPuntatoreVista(PuntatoreVista puntatore);

// A text written over the finished frame, at picture-box pixels (origin top left, y down;
// x, y the top left of the text), in a colour number (red in bits 0-7).
struct TestoVista {
    float x = 0, y = 0;
    int32_t colore = 0;
    std::string testo;
    int16_t punti = 10;  // point size of the Arial font
    bool operator==(const TestoVista&) const = default;
};

// The texts of the frame being drawn: the frame start clears them, the drawing routines add
// theirs, the window writes them once the frame is presented.
void ScriviTesto(TestoVista testo);
void CancellaTesti();
const std::vector<TestoVista>& TestiFrame();

// The rubber band of the node and panel tools: a black line in picture-box pixels from the
// start node to the mouse, written over the next frame presented and then dropped.
struct Elastico {
    float x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    bool operator==(const Elastico&) const = default;
};
void ImpostaElastico(const Elastico& elastico);
// The line waiting for the next frame, if any; taking it drops it.
std::optional<Elastico> PrendiElastico();
// The line dropped unseen: the tool it belongs to has ended.
void CancellaElastico();

}  // namespace OpenGL
