// The picture box of the 3-D view: a QOpenGLWidget on a compatibility-profile context, drawn
// with fixed-function GL; the frame's texts are written over it with QPainter.
#pragma once

#include "view3d/erroriopengl.h"
#include "view3d/schermovista.h"

#include <QOpenGLWidget>

#include <filesystem>

namespace OpenGL {

class VistaGL : public QOpenGLWidget, public SchermoVista {
public:
    // Installs itself as the view of the program for its lifetime.
    explicit VistaGL(QWidget* parent = nullptr);
    ~VistaGL() override;

    // The format every context of the program asks for: OpenGL 2.1 compatibility, depth and
    // double buffer. Set before the application object is created.
    static void ImpostaFormatoPredefinito();

    void Ridisegna() override;
    void DisegnaScena() override;
    void ImpostaPuntatore(PuntatoreVista puntatore) override;
    PuntatoreVista Puntatore() const override { return puntatore_; }

    // How a view learns whether Qt could create its context and make it current: `Reale` asks
    // Qt; `Fallito` takes every context as failed, as on a display without OpenGL; `Ignorato`
    // leaves a view without context empty and silent (widget tests on the offscreen platform,
    // which has no OpenGL). For the views shown from now on.
    enum class ProvaContesto { Reale, Fallito, Ignorato };
    static void ImpostaProvaContesto(ProvaContesto prova);

    // Whether the display gives a context of the program's format that can be made current;
    // without one the fatal error has been shown. Asked before any window shows: a window
    // holding a view without context cannot even be presented.
    static bool ContestoDisponibile();

    // The whole drawing area of the frame, without the texts written over it, as a BMP file;
    // false when nothing was written (a failed write is shown).
    bool SalvaBMP(const std::filesystem::path& percorso);

protected:
    void initializeGL() override;
    void paintGL() override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    // Projection, lights, material and scene into the framebuffer; false when the view has no
    // width or height.
    bool DisegnaFrame();
    // The texts of the frame and the rubber band, over the presented frame.
    void DisegnaSopra();

    // Once Qt has tried to create the context: the fatal error when it could not, once.
    void VerificaContesto();

    PuntatoreVista puntatore_ = PuntatoreVista::Croce;
    AvvisoRidimensionamento avvisoRidimensionamento_;
    bool contestoVerificato_ = false;
};

}  // namespace OpenGL
