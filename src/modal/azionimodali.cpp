// The step "Azioni Modali sui setti" for one direction.
#include "modal/azionimodali.h"

#include "modal/combinazionemodale.h"
#include "modal/forzemodali.h"
#include "modal/lineesetti.h"
#include "modal/verifichemodali.h"
#include "resultfiles/filemodali.h"
#include "resultfiles/percorsorisultati.h"
#include "seismic/passosismico.h"
#include "textio/fileset.h"
#include "textio/recordwriter.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace Analisi {
namespace {

// Counts a wall once for each line and storey that lists it, the same walk over lines and storeys
// that fills the mode records.
std::size_t ContaSetti(const std::vector<LineaSetti>& linee)
{
    std::size_t setti = 0;
    for (const LineaSetti& linea : linee)
        for (const PianoLinea& piano : linea.piani)
            setti += piano.setti.size();
    return setti;
}

bool AzioniModaliSetti(const DatiModali& dati, int16_t direzione)
{
    return EseguiPasso([&dati, direzione] {
        // Tested before anything is computed or deleted, so a refused switch leaves the earlier
        // per-mode files in place.
        ControllaCombinazioneModale();
        const AzioniDirezione azioni(dati, direzione);
        const std::vector<LineaSetti> linee = CostruisciLineeSetti();
        RecordModi modi(azioni.NumeroModi(), ContaSetti(linee));
        textio::FileSet file = InsiemeRisultati();
        // The combined checks go to their file as the lines are computed, the modes after.
        file.Write(FileRisultati(direzione == 0 ? SuffissoRisultatiModaliX : SuffissoRisultatiModaliY),
                   [&](textio::RecordWriter& verifiche) {
                       for (const LineaSetti& linea : linee) {
                           // Each line is calculated once, and the same results feed both the mode
                           // records and the combined checks.
                           const RisultatiLinea risultati = azioni.Calcola(linea);
                           // The records of a mode gather all the lines, so they can be written
                           // only after this loop has ended.
                           modi.Aggiungi(linea, risultati);
                           VerificaLinea(linea, risultati, verifiche);
                       }
                   });
        const auto suffissoModi =
            direzione == 0 ? SuffissoForzeSettiModoX : SuffissoForzeSettiModoY;
        // Writing alone would replace only the numbers in use: after a run with 6 modes, one with
        // 4 would leave files 5 and 6 behind. The deletion follows the calculation, so an
        // exception thrown there keeps the old files.
        EliminaFileModi(suffissoModi);
        for (int32_t k = 1; k <= azioni.NumeroModi(); ++k)
            file.Write(FileModo(suffissoModi, k), [&](textio::RecordWriter& modo) { modi.Scrivi(k, modo); });
        // Committed once, after the checks and the file of the last mode have been added to the
        // set.
        file.Commit();
    });
}

}  // namespace

bool AzioniModaliSettiX(const DatiModali& dati) { return AzioniModaliSetti(dati, 0); }
bool AzioniModaliSettiY(const DatiModali& dati) { return AzioniModaliSetti(dati, 1); }

}  // namespace Analisi
