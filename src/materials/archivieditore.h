// The editor's two archive commands: a material inserted in, or deleted from, the project
// archive and then the general one, asking before each record of its name is replaced or
// removed. Afterwards globals::ArchivioMateriali holds the project archive in name order.
#pragma once

#include "model/materiali.h"

#include <string>

namespace materials {

// Replaces each record named as the material, after a Yes, or appends the material; first in
// the project archive, then in the general one. A No stops the command there.
void InserisciNegliArchivi(const Cmateriale& materiale);

// Removes each record of the name, after a Yes, from the project archive and then from the
// general one; refused while a panel uses the material. A No stops the command there.
void EliminaDagliArchivi(const std::string& nome);

}  // namespace materials
