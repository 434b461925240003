// The view commands the dispatcher handles itself, and the check marks of those that follow the
// view settings.
#pragma once

namespace comandivista {

// 1054: query nodes (tool 8), no node chosen, wire frame.
void InterrogaNodi();
// 1169 and 1170.
void VistaWireFrame();
void VistaSolida();
// 1174: toggles the panel ends. Returns true when it redrew the scene itself (back to solid
// walls), so the dispatcher's repaint is skipped.
bool VediIJ();

// The check marks of 1169 and 1170: the walls drawn as wire frames, or solid.
bool InFilDiFerro();
bool InSolido();

}  // namespace comandivista
