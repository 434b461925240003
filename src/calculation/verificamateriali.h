// The materials check made before every run: a panel whose material has no positive design
// strength at the limit states would pass its checks with a resistance of zero.
#pragma once

#include <string>
#include <vector>

namespace Analisi {

// The project materials that panels use and whose fdSlu is not positive, each once, in the
// order the storeys and their panels first use them. A panel whose material is not in the
// list is the vertical-load check's to report.
std::vector<std::string> MaterialiSenzaResistenza();

// False, after a box that names them, when such materials exist.
bool VerificaMateriali();

}  // namespace Analisi
