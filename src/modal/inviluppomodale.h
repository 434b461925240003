// Envelope of the modal wall checks of X and Y, in the record layout of the equivalent static
// wall check, so that tables, colour maps, reports and soil pressures read both alike.
#pragma once

namespace Analisi {

// Pairs the records of <base>.RisulModx and <base>.RisulMody by position and writes
// <base>.RisulMod: storey, level, panel, wall, 0, 0, Mx, My, Vx, Vy, Mrd, Vrd, check, Nd. The
// larger moment and the larger shear by magnitude keep their direction's column (the other
// holds 0; a tie goes to X); Vrd is the resistance smaller in magnitude (a tie to X); the check
// is "VERIFICA" only when both directions say so. Files that cannot be read, records that do
// not name the same walls in the same order, or an envelope that cannot be written are refused
// with a message and no envelope is written. The result says whether the step completed.
bool InviluppoRisultatiModali();

}  // namespace Analisi
