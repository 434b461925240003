// The values of a storey that the storey-level dialog accepts and the calculation reads: the
// dialog and the check before a run apply these same rules.
#pragma once

// Slab thickness, cm: not negative, and a whole number of 16 bits once rounded (the storey keeps
// it so).
bool SpessoreSolaioAmmesso(double spessore);

// Ring-beam unit weight, kN/m³: not negative.
bool PesoCordoloAmmesso(double peso);
