// The picture box of the 3-D view: a QOpenGLWidget on a compatibility-profile context, drawn
// with fixed-function GL; the frame's texts are written over it with QPainter.
#pragma once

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

    // The whole drawing area of the frame, without the texts written over it, as a BMP file;
    // false when nothing was written (a failed write is shown).
    bool SalvaBMP(const std::filesystem::path& percorso);

protected:
    void initializeGL() override;
    void paintGL() override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    // Projection, lights, material and scene into the framebuffer; false when the view has no
    // width or height.
    bool DisegnaFrame();
    // The texts of the frame and the rubber band, over the presented frame.
    void DisegnaSopra();

    PuntatoreVista puntatore_ = PuntatoreVista::Croce;
};

}  // namespace OpenGL
