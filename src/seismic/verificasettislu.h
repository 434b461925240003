// The ultimate-limit-state check of the seismic walls under the equivalent static forces.
#pragma once

namespace Analisi {

// For every wall, top storey first: the displacement of its midpoint from its storey's
// translation and rotation about the centre of stiffness, its share of the storey force, its
// shear (plus those of every matching wall above), end moments, shear resistance and the flexure
// and shear checks. Refills every storey's VerSetto (check j belongs to wall j) and writes
// <base>.VSisSLU and <base>.SpostSet. A negative resistance fails. A wall whose values would
// be undefined is refused with a message naming storey and panel, and nothing is changed; a
// value that is not finite throws ValoreNonFinito naming storey and wall, nothing changed either.
// Returns whether the step completed.
bool VerificaSettiSLU();

}  // namespace Analisi
