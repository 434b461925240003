// The seismic results of a calculated project as the invariance tests compare them: every
// record of the seismic and modal result files, keyed by its file and by where it stands (a
// wall or a pier by its storey and the plan position of its midpoint, a storey or a mode by its
// line), so that the same building drawn another way is matched record by record.
#pragma once

#include "ambientecalcolo.h"

#include <map>
#include <string>
#include <tuple>
#include <vector>

// File suffix, what names the record besides its place (storey and mode of a wall, line of a
// storey or mode record), and the midpoint of its wall or pier in mm (0, 0 when it has none).
using LuogoRisultato = std::tuple<std::string, std::string, long, long>;
// The record's other fields as written, in order; node keys left out.
using RisultatiPerPosizione = std::map<LuogoRisultato, std::vector<std::string>>;

// Expects the same records in both: texts equal, numbers within 1e-4 of the larger plus 1e-3.
void ConfrontaRisultati(const RisultatiPerPosizione& atteso, const RisultatiPerPosizione& ottenuto);

// Fixture of the invariance tests.
class ConfrontoPerPosizione : public AmbienteCalcolo {
protected:
    // The model in memory saved as <nome>, calculated in full (every run in sequence) without a
    // box, and its results.
    RisultatiPerPosizione CalcolaTutto(const std::string& nome);

private:
    // The files of the open project (globals::FileAperto), read right after its run, while the
    // walls and piers of the run are in the model: .Setti, .FSisSta, .Bar, .SpoSLU, .DefSLU,
    // .SisOrt, .VSisSLU, .SpostSet, .VSisSLD, .FonSis and every modal file the run wrote.
    RisultatiPerPosizione LeggiRisultati() const;
};
