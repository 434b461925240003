// The one QApplication of a test program or benchmark that needs the X server (Xvfb with
// Mesa): the view's default OpenGL format set before it and freeglut initialised after.
#pragma once

#include "view3d/opengl.h"
#include "view3d/vistagl.h"

#include <QApplication>
#include <QOpenGLWidget>
#include <QPoint>

#include <GL/gl.h>
#include <GL/glu.h>

#include <optional>

namespace provavista {

inline void ApplicazioneGL()
{
    static int argc = 1;
    static char nome[] = "lapidara_view3d";
    static char* argv[] = {nome, nullptr};
    static QApplication* app = [] {
        qputenv("QT_QPA_PLATFORM", "xcb");
        OpenGL::VistaGL::ImpostaFormatoPredefinito();
        auto* a = new QApplication(argc, argv);
        OpenGL::InizializzaGlut();
        return a;
    }();
    (void)app;
}

// A model point's pixel in the last frame of `vista` (origin top left), from the matrices the
// frame left in its context.
inline std::optional<QPoint> PixelModello(QOpenGLWidget& vista, double x, double y, double z)
{
    vista.makeCurrent();
    GLint viewport[4];
    GLdouble mv[16], pr[16];
    glGetIntegerv(GL_VIEWPORT, viewport);
    glGetDoublev(GL_MODELVIEW_MATRIX, mv);
    glGetDoublev(GL_PROJECTION_MATRIX, pr);
    GLdouble wx = 0, wy = 0, wz = 0;
    const bool ok = gluProject(x, y, z, mv, pr, viewport, &wx, &wy, &wz) == GL_TRUE;
    vista.doneCurrent();
    if (!ok)
        return std::nullopt;
    return QPoint(static_cast<int>(wx), static_cast<int>(viewport[3] - wy - 1));
}

}  // namespace provavista
