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

#include <cstdint>
#include <vector>

namespace Analisi {
namespace {

bool AzioniModaliSetti(int16_t direzione)
{
    return EseguiPasso([direzione] {
        ControllaCombinazioneModale();
        const AzioniDirezione azioni(direzione);
        std::vector<textio::RecordWriter> perModo(static_cast<std::size_t>(azioni.NumeroModi()));
        textio::RecordWriter verifiche;
        for (const LineaSetti& linea : CostruisciLineeSetti()) {
            const RisultatiLinea risultati = azioni.Calcola(linea);
            ScriviModiLinea(linea, risultati, perModo);
            VerificaLinea(linea, risultati, verifiche);
        }
        const auto suffissoModi =
            direzione == 0 ? SuffissoForzeSettiModoX : SuffissoForzeSettiModoY;
        EliminaFileModi(suffissoModi);
        textio::FileSet file;
        for (std::size_t k = 0; k < perModo.size(); ++k)
            file.Add(FileModo(suffissoModi, static_cast<int32_t>(k + 1)), perModo[k]);
        file.Add(FileRisultati(direzione == 0 ? SuffissoRisultatiModaliX : SuffissoRisultatiModaliY),
                 verifiche);
        file.Commit();
    });
}

}  // namespace

bool AzioniModaliSettiX() { return AzioniModaliSetti(0); }
bool AzioniModaliSettiY() { return AzioniModaliSetti(1); }

}  // namespace Analisi
