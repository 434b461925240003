// The damage-limit-state drift check, storey by storey, against 0.003 times the storey height.
#pragma once

#include <filesystem>
#include <functional>
#include <vector>

namespace Analisi {

// Relative displacement of one storey, cm, with its sign.
struct SpostamentoInterpiano {
    float dx = 0;
    float dy = 0;
};

// One line per storey (storey number, level, dx, dy, limit, verdict), storey 1 first: the
// storey passes when |dx| and |dy| are both below 0.003 h. Throws textio::FileError, and
// ValoreNonFinito naming the storey of a displacement that is not finite.
void ScriviVerificaSLD(const std::filesystem::path& file,
                       const std::vector<SpostamentoInterpiano>& spostamenti);

// The modal interstorey drifts, storey 1 first; throws PassoRifiutato when they are missing.
// The modal engine, which runs above this one, provides them.
using SpostamentiModali = std::function<std::vector<SpostamentoInterpiano>()>;

// By Csisma::Verifica: 1 takes UxRSLD and UyRSLD of each storey's equivalent static result
// and writes <base>.VSisSLD; 2 takes the modal interstorey drifts from `modali` and writes
// <base>.VSisModSLD; 0 does nothing. Missing displacements (a storey without its result, no
// modal analysis) or an unknown modal combination stop the step with a message: no storey is
// declared safe without them. Returns whether the step completed.
bool VerificaSLD(SpostamentiModali modali);

}  // namespace Analisi
