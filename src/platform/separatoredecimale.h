// The warning about regional settings that write numbers with a decimal comma.
#pragma once

namespace steelgenerale {

// True when the user's regional settings (the environment's locale) write 1.5 with a comma.
bool SeparatoreDecimaleVirgola();

// Warns, with the box "VERIFICA IMPOSTAZIONI INTERNAZIONALI", when the regional settings use a
// comma; changes nothing.
void VerificaSeparatoreDecimale();

}  // namespace steelgenerale
