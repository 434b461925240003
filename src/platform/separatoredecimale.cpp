#include "platform/separatoredecimale.h"

#include "platform/messageboxes.h"

#include <locale>
#include <stdexcept>

namespace steelgenerale {

bool SeparatoreDecimaleVirgola()
{
    try {
        return std::use_facet<std::numpunct<char>>(std::locale("")).decimal_point() == ',';
    } catch (const std::runtime_error&) {
        return false;  // the environment names a locale that is not installed: C rules
    }
}

void VerificaSeparatoreDecimale()
{
    if (!SeparatoreDecimaleVirgola())
        return;
    platform::ShowMessage(
        "Il sistema utilizza la virgola come separatore decimale ma Edilvena necessita del punto. \r\n"
        "I risultati provenenti dal Solutore potrebbero essere ERRATI.\r\n"
        "Vai su pannello di controllo e cambia le impostazioni nella Finestra Impostazioni Internazionali.\r\n"
        "Ci arriverai facilmente dal menù ? di Travilia. ",
        platform::ButtonSet::Ok, platform::Icon::Exclamation, "VERIFICA IMPOSTAZIONI INTERNAZIONALI");
}

}  // namespace steelgenerale
