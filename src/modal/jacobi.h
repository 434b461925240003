// The generalized Jacobi eigen-solver of K·φ = λ·M·φ for symmetric K and M: sweeps of
// rotations that zero the coupling of a pair of degrees of freedom in K and M at once.
#pragma once

#include "modal/tabella.h"

#include <cstdint>

namespace Analisi {

enum class EsitoJacobi {
    Convergenza,           // eigenpairs written
    DiagonaleNonPositiva,  // a diagonal term of K or M not > 0, at the start or after a sweep
    DiscriminanteNegativo, // a rotation with no real solution: K or M not positive definite
    NonConvergenza,        // the sweep limit ran out before K and M were diagonal
};

// Eigenpairs of the n x n problem given by the upper triangles of K and M (Double, from 1).
// A tolerance of 0 becomes 1e-12 and a sweep limit of 0 becomes 15, written back to the
// caller's variables; at most limit + 1 sweeps run. On convergence `autovalori`(1..n) holds
// λ ascending and column j of `autovettori` its eigenvector, scaled so that φᵀ·M·φ = 1; the
// outputs must be at least n and n x n. Any other result leaves the outputs as they were and
// clears globals::ModelloAccoppiato.
EsitoJacobi JacobiGeneralizzato(const TabellaD& K, const TabellaD& M, int16_t n,
                                float& tolleranza, float& limiteCicli, TabellaS& autovettori,
                                TabellaS& autovalori);

// Copies rows 1..n of K and M into the working matrices (sized here) and tells whether every
// diagonal term of both is strictly positive.
bool InizializzaJacobi(const TabellaD& K, const TabellaD& M, int16_t n, TabellaD& lavoroK,
                       TabellaD& lavoroM);

}  // namespace Analisi
