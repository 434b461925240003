// The seismic walls: stretches of a ground-storey panel's line that are solid masonry in a
// storey and in every storey below it that carries a panel on the line.
#pragma once

namespace Analisi {

// Replaces the walls of every storey and writes <base>.Setti. Walls are added from the top
// storey down, within a storey by ground panel and from its start node towards its end node;
// a wall end inside a line is a new helper node (Cnodo::Temp = 1), and the helper nodes of an
// earlier wall run are removed first. A wall whose values would be undefined refuses the
// model with a message naming storey and panel, before anything is changed, and a value that is
// not finite throws ValoreNonFinito naming storey and wall, before anything is changed too.
// Returns whether the step completed.
bool CreaSetti();

// The one-storey variant, called by CreaSetti: one wall per pier of storey 1.
bool CreaSettiPianoUnico();

}  // namespace Analisi
