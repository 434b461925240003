// Fixture of the drawing tests: the program's view widget under Xvfb (Mesa), the example
// project or a model built in code, frames grabbed back and model points located in them.
#pragma once

#include "model/globals.h"
#include "platform/scriptedplatform.h"
#include "view3d/vistagl.h"

#include <QImage>
#include <QPoint>

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

namespace provavista {

class VistaProva : public ::testing::Test {
protected:
    VistaProva();

    // Reads examples/casa-due-piani.mur and applies the standard view, as opening it does.
    void CaricaEsempio();

    QImage Disegna();
    // A model point's pixel in the last frame (origin top left), from the matrices it left.
    std::optional<QPoint> Pixel(double x, double y, double z);
    QColor ColoreIn(double x, double y, double z);

    platform::ScriptedPlatform piattaforma;
    std::unique_ptr<OpenGL::VistaGL> vista;
    QImage immagine;
};

// Channels compared with a tolerance, for colours that went through blending.
::testing::AssertionResult ColoreVicino(const QColor& visto, const QColor& atteso, int tolleranza);

}  // namespace provavista
