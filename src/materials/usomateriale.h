// Whether a panel of the building uses a material, and the refusal to delete one in use.
#pragma once

#include <string>

namespace materials {

// True when the material of a panel of any storey equals the description exactly.
bool MaterialeInUso(const std::string& descrizione);

// The box "Attenzione " that refuses to delete a material panels still use.
void RifiutaMaterialeInUso();

}  // namespace materials
