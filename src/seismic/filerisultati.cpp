// The seismic result files beside the project.
#include "seismic/filerisultati.h"

#include "model/globals.h"
#include "seismic/passosismico.h"

#include <string>

namespace Analisi {

std::filesystem::path FileRisultati(std::string_view suffisso)
{
    const std::string& progetto = globals::FileAperto;
    // The last four characters are cut below, so a path of four or fewer, or an empty one, leaves
    // no name.
    if (progetto.size() <= 4)
        throw ErroreSismico("Per l'elaborazione è necessario prima salvare la struttura.");
    // With ".Bar", "telaio.abc" becomes "telaio.Bar".
    return std::filesystem::path(progetto.substr(0, progetto.size() - 4) + std::string(suffisso));
}

}  // namespace Analisi
