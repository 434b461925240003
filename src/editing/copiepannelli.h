// The copies of panels: the selected panels n times by a step in plan on their own storey, and
// every panel of one storey onto an empty storey.
#pragma once

#include "dialogs/letturacaselle.h"

#include <cstdint>
#include <string>

namespace editing {

struct CopiaPannelli {
    int16_t copie = 1;
    double dX = 0;
    double dY = 0;
    bool fori = false;
};

// Boxes: 0 the number of copies (at least 1), 1 and 2 the steps.
struct LetturaCopiaPannelli {
    dialogs::EsitoCaselle caselle;
    CopiaPannelli copia;
};
LetturaCopiaPannelli LeggiCopiaPannelli(const std::string& copie, const std::string& dX, const std::string& dY,
                                        bool fori);

// What a copy of panels did: the copies made and skipped, and the text of the box that tells of
// the skipped ones (their number and why the first was skipped, naming the first panel in the
// way), empty when none was.
struct EsitoCopiaPannelli {
    int32_t fatte = 0;
    int32_t saltate = 0;
    std::string avviso;
};

// Copy k of each selected panel joins the nodes at k steps from its source's, existing ones
// reused within the node tolerance, those made for an earlier copy of the same run included. A
// copy whose ends would stand at one place, or that would be a second wall where a panel of its
// storey stands (cad::RifiutoNuovoPannello), is skipped and leaves no node of its own. Then
// nothing is selected, the results are invalidated and the tool ends to no tool.
EsitoCopiaPannelli EseguiCopiaPannelli(const CopiaPannelli& copia);

// Every panel of storey `partenza` onto the empty storey `arrivo` (positions from 1), joining the
// same nodes; on storey 1 the blinding takes each copy's thickness. Shows the refusal and answers
// false when the storeys coincide, the arrival holds panels or the building has no storey.
bool CopiaPiano(int32_t partenza, int32_t arrivo, bool fori);

// "Quota n° 2 (300 cm)", as the storey lists of the copy show storey `posizione`.
std::string VoceQuota(int32_t posizione);

}  // namespace editing
