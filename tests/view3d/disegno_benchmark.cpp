// Frame time of a generated building of 10 storeys with 200 panels each, drawn by Mesa in
// the view's own context (run under xvfb-run). Every frame is drawn whole, as the view does.
#include "model/globals.h"
#include "model/nodi.h"
#include "model/quote.h"
#include "view3d/camera.h"
#include "view3d/inquadratura.h"
#include "view3d/opengl.h"
#include "view3d/vistagl.h"

#include <QApplication>

#include <GL/gl.h>

#include <benchmark/benchmark.h>

#include <string>

namespace {

constexpr int Lato = 11;          // nodes per side of the plan grid
constexpr int16_t Passo = 400;    // cm between grid lines
constexpr int PannelliPiano = 200;
constexpr int Piani = 10;

std::string Chiave(int i, int j) { return std::to_string(i * Lato + j + 1); }

// The first 200 of the grid's 220 sides on every storey, every other one with a window.
void GeneraEdificio()
{
    globals::InizializzaModello();
    for (int i = 0; i < Lato; ++i)
        for (int j = 0; j < Lato; ++j) {
            std::string k = Chiave(i, j);
            globals::NodiEdificio->Add(float(i * Passo), float(j * Passo), 0, true, false, "", 0, k);
        }
    for (int p = 1; p <= Piani; ++p) {
        auto piano = globals::QuoteEdificio->Add(int16_t(300 * p), "SI", true, 0x00B4C8DC, "20", 20, 0);
        piano->QuotaIni = int16_t(300 * (p - 1));
        int fatti = 0;
        for (int i = 0; i < Lato && fatti < PannelliPiano; ++i)
            for (int j = 0; j < Lato && fatti < PannelliPiano; ++j)
                for (const auto& [di, dj] : {std::pair{1, 0}, std::pair{0, 1}}) {
                    if (i + di >= Lato || j + dj >= Lato || fatti == PannelliPiano)
                        continue;
                    const bool foro = fatti % 2 == 0;
                    piano->Muro->Add(Chiave(i, j), Chiave(i + di, j + dj), 30, "Muratura", foro, 140, 90, 120, 140,
                                     false, true, 0, 0, 0, 0, 0, 60);
                    ++fatti;
                }
    }
}

void BM_FrameEdificio(benchmark::State& stato)
{
    static int argc = 1;
    static char nome[] = "view3d_benchmark";
    static char* argv[] = {nome, nullptr};
    qputenv("QT_QPA_PLATFORM", "xcb");
    OpenGL::VistaGL::ImpostaFormatoPredefinito();
    static QApplication app(argc, argv);
    OpenGL::InizializzaGlut();
    GeneraEdificio();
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
    stato.counters["pannelli"] = Piani * PannelliPiano;
    stato.counters["nodi"] = globals::NodiEdificio->Count();
}
BENCHMARK(BM_FrameEdificio)->Unit(benchmark::kMillisecond)->MinTime(3.0);

}  // namespace

BENCHMARK_MAIN();
