// The view commands the dispatcher handles itself, and the checked state of the commands
// that follow the view settings.
#pragma once

#include <cstdint>
#include <optional>

namespace comandivista {

// 1054: query nodes (tool 8), no node chosen, wire frame.
void InterrogaNodi();
// 1169 and 1170.
void VistaWireFrame();
void VistaSolida();
// 1174: toggles the panel ends. Returns true when it redrew the scene itself (back to solid
// walls), so the dispatcher's repaint is skipped.
bool VediIJ();

// The checked state of 1169, 1170, 1174 and 1184 from the view settings; nullopt for the
// other commands, which keep theirs.
std::optional<bool> Spuntato(int32_t id);

}  // namespace comandivista
