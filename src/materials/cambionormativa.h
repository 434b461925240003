// The project's materials under a new code edition: their partial factor, resistance factors
// and design strengths derived again as the material editor derives them.
#pragma once

#include "model/tipisisma.h"

#include <string>
#include <vector>

struct Cmateriale;

namespace materials {

// New masonry under the edition `decreto`: γM from the edition's table (the material's own
// where the table has no row), the 2005 γR,d (the defaults where the material has none) or
// none under the 2008 code, and both design strengths. Existing masonry does not depend on
// the edition and keeps its values, as every material does under an edition that is neither.
// True when a value changed.
bool RicalcolaResistenze(Cmateriale& materiale, Normativa decreto);

// Every material of the project; the names of those that changed, in list order.
std::vector<std::string> RicalcolaMaterialiProgetto(Normativa decreto);

}  // namespace materials
