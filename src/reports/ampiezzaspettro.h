// The amplitude of the 2005 code's spectra as the seismic reports of the equivalent static
// analysis state it under the row of Sd and Fh.
#pragma once

#include <optional>
#include <string>

namespace reports {

// "γI · ag · S = 1.4 · 2.4525 · 1.25 = 4.291875 m/s²" (γ with a lowered I) from the project's
// seismic data, as mark-up in UTF-8; nothing under the 2008 code, whose action has no γI, or
// for an unknown importance category.
std::optional<std::string> RigaAmpiezzaSpettro();

}  // namespace reports
