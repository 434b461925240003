// The fixed-function GL frame of the 3-D view: state, projection, lights, material, grid,
// axes triad and the scene in its drawing order. Every routine runs with the view's context
// current; the window presents the frame and writes the texts afterwards.
#pragma once

namespace OpenGL {

// freeglut aborts in its geometry calls unless glutInit ran first: once per program, and only
// with an X display to open.
void InizializzaGlut();

// State kept for the whole life of the context: blending for the translucent walls, depth
// test with LEQUAL, smooth shading.
void ImpostaStatoGL();

// Viewport and orthographic projection for a W x H box, modelview reset. False, with nothing
// set, when the box has no width or height or s is not positive: draw nothing then.
bool ImpostaProiezione(int W, int H, double s, double vicino, double lontano);

void ImpostaLuci();
void ImpostaMaterialeGL();

// Black outlines over faces just filled with a polygon offset: the offset, lighting and light 0
// off, polygons drawn as lines. The caller sets the fill mode back.
void IniziaContorni();

// Clear, camera transform, lights; clears the frame's texts.
void PreparaScena();
void DisegnaGriglia();
// The three arrows at (-400, -400, 0) and their letters as texts of the frame.
void DisegnaTerna();

// The whole scene in its order, without the presentation.
void DisegnaScenaGL();

}  // namespace OpenGL
