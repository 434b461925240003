// What the colour maps walk: the piers of the building in the order of the pier files, the
// seismic walls of a storey, and the check that a result file covers them.
#pragma once

#include "projectfiles/esito.h"
#include "resultfiles/letturarecord.h"

#include <cstddef>
#include <memory>
#include <vector>

struct Cpannello;
struct CMaschio;
struct CSetto;

namespace risultati {

struct MaschioMappa {
    std::shared_ptr<Cpannello> pannello;
    std::shared_ptr<CMaschio> maschio;
    bool primo = false;  // the pier at end I, which colours its panel
};

// Storey by storey upwards, panel by panel, pier by pier; only storey 1 with `soloPrimoPiano`.
std::vector<MaschioMappa> MaschiInOrdine(bool soloPrimoPiano = false);

// The wall's panel in its storey (CSetto::Muro), none when no panel is there.
std::shared_ptr<Cpannello> PannelloDelSetto(int32_t piano, const CSetto& setto);

// True when the file was read whole and holds at least `servono` records; otherwise the box
// "Impossibile leggere il File " and the path, and false.
template <class R>
bool LettoPer(const Analisi::FileLetto<R>& letto, std::size_t servono)
{
    if (letto.completo && letto.record.size() >= servono)
        return true;
    projectfiles::SegnalaFile(projectfiles::MessaggioLettura, letto.file);
    return false;
}

}  // namespace risultati
