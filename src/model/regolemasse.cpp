/*
 * Accepts zero and above; NaN fails the comparison and is refused.
 */
#include "model/regolemasse.h"

bool CoefficienteMassaAmmesso(double coefficiente) { return coefficiente >= 0; }
