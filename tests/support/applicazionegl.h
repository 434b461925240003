// The one QApplication of a test program or benchmark that needs the X server (Xvfb with
// Mesa): the view's default OpenGL format set before it and freeglut initialised after.
#pragma once

#include "view3d/opengl.h"
#include "view3d/vistagl.h"

#include <QApplication>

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

}  // namespace provavista
