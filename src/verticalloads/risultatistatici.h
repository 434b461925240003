// The five static result files: per pier, the governing axial force and stress of each
// section (.FTest, .FMez, .FPie) and the checks of the top and mid-height (.VerFlex) and of
// the foot (.VerPFlex), each check ending "VERIFICA" or "NON VERIFICA".
#pragma once

namespace Analisi {

// One line per pier in every file, storeys, panels and piers in model order; the first six
// items are storey position, its Quota, panel position, pier position, ini, fin. Run after
// a verification that returned true. The files are opened in the order above, then
// written; the first that cannot be opened is shown and ends the step with false, the
// earlier ones left empty and the later ones untouched.
bool ScriviRisultatiStatici();

}  // namespace Analisi
