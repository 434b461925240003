// A panel's material: the project materials are found by their description.
#pragma once

#include <cstdint>
#include <string>

struct Cmateriale;

namespace Analisi {

// 1-based position in globals::MaterialiEdificio of the last material whose descr equals
// `descr` exactly (case counts); 0 when none does.
int16_t IndiceMateriale(const std::string& descr);

// The material at IndiceMateriale(descr); nullptr when none has that descr.
const Cmateriale* MaterialeDi(const std::string& descr);

// descr of the material at `posizione`; empty below 1 or beyond the list.
std::string DescrizioneMateriale(int16_t posizione);

}  // namespace Analisi
