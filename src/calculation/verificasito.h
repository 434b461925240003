// The site values a seismic run of the 2008 code needs: the life-safety ag, Fo and T*c.
#pragma once

struct Csisma;

namespace Analisi {

// False for a seismic project (Verifica not 0) of the 2008 code (Decreto 1) whose ag or T*c
// is 0 or whose Fo is below 2.2, compared in single precision. The damage-limit-state values
// are not tested. True in every other case.
bool SitoValido(const Csisma& sisma);

// The information box "Avvertenza" that names the values to check.
void AvvisoSito();

}  // namespace Analisi
