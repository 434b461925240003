// Checks that a source tree hands control from a window to the program only at the boundary
// of platform/qt/connetti.h: every signal connected with Connetti, every timer's slot made with
// AlConfine.
#pragma once

#include "verificalivelli.h"

#include <filesystem>
#include <vector>

namespace confine {

// Every line under `radice` (the src/ folder) that connects a signal with connect() or
// QObject::connect, or starts a single-shot timer whose slot is not made with AlConfine;
// platform/qt/connetti.h, which makes the connections, aside.
std::vector<livelli::Violazione> ConnessioniFuoriConfine(const std::filesystem::path& radice);

}  // namespace confine
