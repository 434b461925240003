// The decimal separator of this program's numbers. The program reads and writes every number
// with a point through conversions of its own, whatever the user's regional settings; only the
// C library's conversions follow the process's numeric conventions, which start-up keeps at
// C rules.
#pragma once

namespace steelgenerale {

// True when the C library's numeric conventions of this process write 1.5 with a comma.
bool SeparatoreDecimaleVirgola();

// Makes sure no number of this process can take a comma: the C library's numeric conventions
// go back to C rules, as start-up sets them once the application object has taken the user's.
// Regional settings with a comma are no danger and give no box.
void VerificaSeparatoreDecimale();

}  // namespace steelgenerale
