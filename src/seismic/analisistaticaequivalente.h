// The equivalent (linear) static seismic analysis of the building.
#pragma once

namespace Analisi {

// Gathers every storey's weight, centres and stiffnesses, derives the period, the base shears
// of both limit states from the design spectra and the storey forces Fi = Fh·Zi·Wi/ΣZW, with
// the torsion of each action: the X action turns the storey by the Y offset of the centre of
// mass from the centre of stiffness and 5 % of the Y extent, the Y action by the X offset and
// 5 % of the X extent (ex, ey, e1x, e1y keep their own axes). Leaves one CSismaStatico per
// storey, sets Csisma::Fh and Wtot and writes <base>.Bar, .FSisSta, .SpoSLU and .DefSLU.
// Storey translations divide the storey shear (the forces of the storey and of all storeys
// above) by the storey stiffness. A storey without weight or stiffness is refused with a
// message; a value of a storey that is not finite throws ValoreNonFinito naming the storey, and
// no storey keeps a record. Returns whether the step completed.
bool AnalisiStaticaEquivalente();

}  // namespace Analisi
