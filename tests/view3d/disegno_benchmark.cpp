// Frame time of a generated building of 10 storeys with 200 panels each, drawn by Mesa in the
// view's own context (run under tests/support/serverx.sh). Every frame is drawn whole, as the
// view does.
#include "applicazionegl.h"
#include "edificiogenerato.h"
#include "model/globals.h"
#include "model/nodi.h"
#include "model/quote.h"
#include "view3d/camera.h"
#include "view3d/inquadratura.h"
#include "view3d/opengl.h"
#include "view3d/picking.h"
#include "view3d/schermovista.h"
#include "view3d/vistagl.h"

#include <GL/gl.h>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

// 10 x 10 rooms of 400 x 500 cm: 200 panels a storey on an 11 x 11 grid of nodes.
constexpr Griglia Edificio{10, 10, 10};

// The building in a 1024 x 768 view seen from the standard point, once drawn: the context and
// its framebuffer exist, and the matrices of that frame are kept.
std::unique_ptr<OpenGL::VistaGL> VistaEdificio()
{
    provavista::ApplicazioneGL();
    CostruisciEdificio(Edificio, 0, 1);
    OpenGL::ImpostaCameraIniziale();
    cad::VistaStandard();
    auto vista = std::make_unique<OpenGL::VistaGL>();
    vista->resize(1024, 768);
    vista->show();
    vista->grabFramebuffer();
    return vista;
}

void BM_FrameEdificio(benchmark::State& stato)
{
    const auto vista = VistaEdificio();
    vista->makeCurrent();
    for (auto _ : stato) {
        OpenGL::ImpostaStatoGL();
        OpenGL::ImpostaProiezione(1024, 768, OpenGL::DistanzaVista, -50000, 50000);
        OpenGL::ImpostaLuci();
        OpenGL::ImpostaMaterialeGL();
        OpenGL::DisegnaScenaGL();
        glFinish();
    }
    vista->doneCurrent();
    stato.counters["pannelli"] = Edificio.piani * PannelliPerPiano(Edificio);
    stato.counters["nodi"] = globals::NodiEdificio->Count();
}
BENCHMARK(BM_FrameEdificio)->Unit(benchmark::kMillisecond)->MinTime(3.0);

// A click on the reference point of a panel of the top storey, with no node near it: every
// node and every panel is looked at, on the matrices the last frame left, without a redraw.
void BM_PickEdificio(benchmark::State& stato)
{
    const auto vista = VistaEdificio();
    OpenGL::InstallaSchermo(nullptr);  // the outcome without the redraw that follows it
    const CQuote& quote = *globals::QuoteEdificio;
    const Cquota& cima = *quote.Item(quote.Count());
    const Cpannello& pannello = *cima.Muro->Item(cima.Muro->Count() / 2);
    const Cnodo& I = *globals::NodiEdificio->Item(pannello.ini);
    const Cnodo& J = *globals::NodiEdificio->Item(pannello.fin);
    const auto p = OpenGL::Proietta(*OpenGL::UltimeMatrici(), (I.X + J.X) / 2, (I.Y + J.Y) / 2,
                                    (cima.Quota + cima.QuotaIni) / 2.0);
    const float x = static_cast<float>(p->x);
    const float y = static_cast<float>(768 - p->y - 1);
    globals::TipoOperazione = globals::ModoStrumento::Nessuno;
    cadgl::ElaboraClick(x, y);
    if (!pannello.Sel)
        stato.SkipWithError("the click does not pick the panel");
    for (auto _ : stato)
        cadgl::ElaboraClick(x, y);
}
BENCHMARK(BM_PickEdificio)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
