// The checks made before the piers are derived: what would divide by zero or leave a
// value undefined in the derivation, the take-down or the verification.
#pragma once

#include "verticalloads/controllovalori.h"

#include <optional>
#include <string>

namespace Analisi {

// The first fault met, storeys from the lowest, panels and piers in list order, as the
// message to show (reason, line break, position); nullopt when the model can be analysed.
// Faults: two node keys of one whole number once rounded ("1" and "01", "3" and "2.6", named
// without a position); a storey height outside 1..32767 cm or a clear height not above 0; a
// panel end node missing, a thickness not above 0, ends at one place (cad::NelloStessoPunto),
// an opening (Buco with a width) from end I or behind it, an opening not inside its panel; a
// pier shorter than 1 cm or longer than 32767 cm once rounded as the pier list rounds it (named
// with the panel's nodes).
std::optional<std::string> ControllaModello();

// The check of a run, of the plans and of the maps: the values the windows refuse that the path
// reads (ControllaValori; by default the building alone, as the plans read it), ControllaModello,
// then the first two panels of one storey that are one wall drawn twice (cad::PrimaCoppiaDoppia:
// ends at the same two places, either way round, whatever their node keys, or one lying along
// the other over a stretch; the box says whether they join the same two nodes, stand at the same
// places or overlap), then the first panel whose opening the drawing does not show
// (AperturaNascosta), each with how to mend it. The analysis then computes the building the user
// sees.
std::optional<std::string> ControllaModelloDisegnato(ValoriLetti letti = ValoriDelDisegno);

}  // namespace Analisi
