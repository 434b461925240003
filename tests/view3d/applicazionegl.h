// The one QApplication of a drawing test program or benchmark: on the X server (Xvfb with
// Mesa), with the view's default OpenGL format set before it and freeglut initialised after.
#pragma once

namespace provavista {

void ApplicazioneGL();

}  // namespace provavista
