#include "model/regolemateriale.h"

bool NumeroMaterialeAmmesso(double valore) { return valore >= 0; }
