// The panels of the upper storeys that lie on no wall line, which the seismic walls leave out,
// and the box that names them before a seismic run.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

class CQuote;

namespace Analisi {

struct PannelloEscluso {
    int32_t piano;       // storey position, 2 and up
    int16_t quota;       // the storey's level, cm
    std::string chiave;  // the panel's key
};

// Storey by storey from the second, each in list order: the panels that join the two nodes of
// no panel of storey 1, in either order.
std::vector<PannelloEscluso> PannelliEsclusi(const CQuote& quote);

inline constexpr const char* TitoloPannelliEsclusi = "Pannelli esclusi dall'analisi sismica";

std::string TestoPannelliEsclusi(const std::vector<PannelloEscluso>& esclusi);

// One box naming the panels of the building left out, when there are any and the model passes
// its check; the run goes on.
void AvvisoPannelliEsclusi();

}  // namespace Analisi
