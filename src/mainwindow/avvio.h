// Start-up and shut-down rules of the main window that need no window: the wheel zoom, the
// older material archive, the version text (the decimal-separator warning is
// platform/separatoredecimale.h).
#pragma once

#include <cstdint>
#include <string>

namespace steelgenerale {

// "Ver.:1.12 - <release date>".
std::string TestoVersione();

}  // namespace steelgenerale

namespace avvio {

// The zoom of one wheel step: 0.3 times the cursor's vertical screen position in pixels, added
// when the wheel turns away from the user ("Su"), taken off otherwise. A step that would
// leave no positive half-size keeps the old one.
double ZoomRotella(double distanza, bool su, int yPos);

// Re-creates the older project material archive MatArch.txt from the general MatArchGen.txt
// when it is missing; an existing one is never touched and a failure is not reported.
void RipristinaArchivioMateriali();

}  // namespace avvio
