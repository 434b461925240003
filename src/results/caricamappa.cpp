/*
 * Loads a colour map in two stages: the model is rebuilt from the open project, then the map of
 * the requested kind is computed on it. CaricaMappa drives both and passes a failure on as an
 * empty optional, so its caller needs one test. CalcolaMappa does no rebuilding itself and relies
 * on the model already in place.
 */
#include "results/caricamappa.h"

#include "model/globals.h"
#include "model/vista.h"
#include "platform/messageboxes.h"
#include "projectfiles/esito.h"
#include "resultfiles/marcatoricalcolo.h"
#include "resultfiles/valorenonfinito.h"
#include "results/mappeproprieta.h"
#include "results/mapperisultati.h"
#include "seismic/creasetti.h"
#include "verticalloads/assegnacarichi.h"
#include "verticalloads/creamaschi.h"
#include "verticalloads/verificacarico.h"

namespace risultati {

namespace {

// Piers, loads and vertical-load checks, and the walls after a seismic run; false at the
// first step that stops, a value it cannot compute named in a box as the run names it.
bool RicostruisciModello()
{
    const projectfiles::PuntatoreRoutine clessidra(true);
    const Analisi::AnalisiEseguite eseguite = Analisi::LeggiAnalisiEseguite(globals::FileAperto);
    try {
        // The || chain fixes the order, piers, then loads, then checks, and the first false skips
        // the rest.
        if (!Analisi::CreaMaschiDelDisegno(Analisi::ValoriDeiCarichi) || !Analisi::AssegnaCarichiMaschi() ||
            !Analisi::VerificaCaricoVerticale())
            return false;
        // With SLU 0 and SLD 0 the left side is true and CreaSetti is not called; either flag at 1
        // makes its result the answer.
        return (eseguite.SLU != 1 && eseguite.SLD != 1) || Analisi::CreaSetti();
    } catch (const Analisi::ValoreNonFinito& errore) {
        // Only ValoreNonFinito is handled here; other exceptions pass through to the caller.
        platform::ShowMessage(errore.what(), platform::ButtonSet::Ok, platform::Icon::Critical);
        return false;
    }
}

}  // namespace

std::optional<MappaColori> CalcolaMappa(const std::string& tipoRes)
{
    if (tipoRes == "SPESSORE")
        return MappaSpessore();
    if (tipoRes == "MATERIALE")
        return MappaMateriale();
    if (tipoRes == "SNELLEZZA")
        return MappaSnellezza();
    if (tipoRes == "STATICAINTESTA" || tipoRes == "STATICAINMEZZERIA" || tipoRes == "STATICAALPIEDE" || tipoRes == "FONDAZIONE")
        return MappaTensioni(tipoRes);
    if (tipoRes == "VERFLESSIONE" || tipoRes == "VERPRESSOFLESSIONE" || tipoRes == "VERSISMAORTO" || tipoRes == "VERSISMASLU")
        return MappaVerifiche(tipoRes);
    return std::nullopt;
}

std::optional<MappaColori> CaricaMappa(const std::string& tipoRes)
{
    Cvista& vista = globals::Required(globals::OpzioniVista);
    std::optional<MappaColori> mappa;
    if (RicostruisciModello())
        mappa = CalcolaMappa(tipoRes);
    // The panels are painted only after the whole map exists, so a failure halfway cannot leave
    // them partly coloured.
    if (mappa)
        ApplicaColori(*mappa);
    // Set on failure too, which clears a mode left on by an earlier map.
    vista.Risultati = mappa.has_value();
    return mappa;
}

}  // namespace risultati
