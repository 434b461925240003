// Storey stiffness matrices of the shear-type building, planar and torsion-coupled, for the
// directions X and Y, from the equivalent static results of every storey.
#pragma once

#include "modal/datimodali.h"
#include "modal/tabella.h"

#include <vector>

namespace Analisi {

// Fills KTraslX ... KPianaY of `dati` and writes <base>.MatrixKx and
// <base>.MatrixKy (row i of the coupled matrix a line, every value followed by a comma).
// A storey without its equivalent static result or whose lateral stiffness in X or Y (or, for
// the coupled model, whose torsional stiffness) is not positive is refused with a message;
// so is a file that cannot be written. A storey's diagonal term beyond the single range throws
// ValoreNonFinito naming the storey, and no file is written. The result says whether the step
// completed.
bool MatriceRigidezza(DatiModali& dati);

// The tridiagonal matrix of a shear-type chain of storey values v(1..n): (k, k) = v(k) + v(k+1)
// below the top, v(n) at the top, (k, k+1) = (k+1, k) = -v(k+1).
TabellaS MatricePiano(const std::vector<float>& valori);

}  // namespace Analisi
