/*
 * Turns globals::FileAperto into the paths and the file set of the results. The project is worked
 * out again on each call, so nothing here goes stale when another one is opened.
 * ProgettoConPercorso only tests it; the others throw without a base name.
 */
#include "resultfiles/percorsorisultati.h"

#include "model/globals.h"
#include "projectfiles/fileprogetto.h"
#include "resultfiles/passorifiutato.h"

#include <optional>
#include <string>
#include <utility>

namespace Analisi {
namespace {

std::optional<projectfiles::FileProgetto> ProgettoAperto()
{
    return projectfiles::FileProgetto::Da(globals::FileAperto);
}

projectfiles::FileProgetto ProgettoRichiesto()
{
    auto progetto = ProgettoAperto();
    if (!progetto)
        throw PassoRifiutato(std::string(RifiutoSenzaPercorso));
    return *std::move(progetto);
}

}  // namespace

bool ProgettoConPercorso() { return ProgettoAperto().has_value(); }

std::filesystem::path FileRisultati(std::string_view suffisso) { return ProgettoRichiesto().Compagno(suffisso); }

textio::FileSet InsiemeRisultati() { return textio::FileSet(ProgettoRichiesto().Giornale()); }

}  // namespace Analisi
