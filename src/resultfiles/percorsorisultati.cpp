#include "resultfiles/percorsorisultati.h"

#include "model/globals.h"
#include "projectfiles/fileprogetto.h"
#include "resultfiles/passorifiutato.h"

#include <optional>
#include <string>

namespace Analisi {
namespace {

std::optional<projectfiles::FileProgetto> ProgettoAperto()
{
    return projectfiles::FileProgetto::Da(globals::FileAperto);
}

}  // namespace

bool ProgettoConPercorso() { return ProgettoAperto().has_value(); }

std::filesystem::path FileRisultati(std::string_view suffisso)
{
    const auto progetto = ProgettoAperto();
    if (!progetto)
        throw PassoRifiutato(std::string(RifiutoSenzaPercorso));
    return progetto->Compagno(suffisso);
}

}  // namespace Analisi
