// The mass coefficients of the seismic spectra that the seismic-parameters dialog accepts and a
// seismic run reads: the dialog and the check before a run apply this same rule.
#pragma once

// A coefficient of "Masse nello spettro": not negative.
bool CoefficienteMassaAmmesso(double coefficiente);
