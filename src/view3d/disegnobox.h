// The two box tools: each changes the nodes inside the box of two corners (cm, any order)
// and draws the box, faint blue with black edges, into the frame being built. Lighting,
// light 0, face culling and polygon offset are off on return; the modelview is unchanged.
#pragma once

namespace cadgl {

// Declared with the frame's routines: selects the nodes inside the box, hidden ones too.
void SelezionaNodiNelBox(float x1, float y1, float z1, float x2, float y2, float z2);

// Only the nodes inside the box stay or become visible.
void VisualizzaNodiNelBox(float x1, float y1, float z1, float x2, float y2, float z2);

}  // namespace cadgl
