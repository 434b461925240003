// Frame time of a generated building of 10 storeys with 200 panels each, drawn by Mesa in
// the view's own context (run under xvfb-run). Every frame is drawn whole, as the view does.
#include "applicazionegl.h"
#include "edificiogenerato.h"
#include "model/globals.h"
#include "model/nodi.h"
#include "view3d/camera.h"
#include "view3d/inquadratura.h"
#include "view3d/opengl.h"
#include "view3d/vistagl.h"

#include <GL/gl.h>

#include <benchmark/benchmark.h>

namespace {

// 10 x 10 rooms of 400 x 500 cm: 200 panels a storey on an 11 x 11 grid of nodes.
constexpr Griglia Edificio{10, 10, 10};

void BM_FrameEdificio(benchmark::State& stato)
{
    provavista::ApplicazioneGL();
    CostruisciEdificio(Edificio, 0, 1);
    OpenGL::ImpostaCameraIniziale();
    cad::VistaStandard();

    OpenGL::VistaGL vista;
    vista.resize(1024, 768);
    vista.show();
    vista.grabFramebuffer();  // creates the context and its framebuffer
    vista.makeCurrent();
    for (auto _ : stato) {
        OpenGL::ImpostaStatoGL();
        OpenGL::ImpostaProiezione(1024, 768, OpenGL::DistanzaVista, -50000, 50000);
        OpenGL::ImpostaLuci();
        OpenGL::ImpostaMaterialeGL();
        OpenGL::DisegnaScenaGL();
        glFinish();
    }
    vista.doneCurrent();
    stato.counters["pannelli"] = Edificio.piani * PannelliPerPiano(Edificio);
    stato.counters["nodi"] = globals::NodiEdificio->Count();
}
BENCHMARK(BM_FrameEdificio)->Unit(benchmark::kMillisecond)->MinTime(3.0);

}  // namespace

BENCHMARK_MAIN();
