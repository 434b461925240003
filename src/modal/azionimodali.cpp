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
#include <utility>
#include <vector>

namespace Analisi {
namespace {

// One record per wall of every line in each file; a record of numbers stays under 100 bytes.
void RiservaRecord(const std::vector<LineaSetti>& linee, std::vector<textio::RecordWriter>& perModo,
                   textio::RecordWriter& verifiche)
{
    std::size_t setti = 0;
    for (const LineaSetti& linea : linee)
        for (const PianoLinea& piano : linea.piani)
            setti += piano.setti.size();
    constexpr std::size_t bytePerRecord = 100;
    for (textio::RecordWriter& file : perModo)
        file.Reserve(setti * bytePerRecord);
    verifiche.Reserve(setti * bytePerRecord);
}

bool AzioniModaliSetti(int16_t direzione)
{
    return EseguiPasso([direzione] {
        ControllaCombinazioneModale();
        const AzioniDirezione azioni(direzione);
        const std::vector<LineaSetti> linee = CostruisciLineeSetti();
        std::vector<textio::RecordWriter> perModo(static_cast<std::size_t>(azioni.NumeroModi()));
        textio::RecordWriter verifiche;
        RiservaRecord(linee, perModo, verifiche);
        for (const LineaSetti& linea : linee) {
            const RisultatiLinea risultati = azioni.Calcola(linea);
            ScriviModiLinea(linea, risultati, perModo);
            VerificaLinea(linea, risultati, verifiche);
        }
        const auto suffissoModi =
            direzione == 0 ? SuffissoForzeSettiModoX : SuffissoForzeSettiModoY;
        EliminaFileModi(suffissoModi);
        textio::FileSet file;
        for (std::size_t k = 0; k < perModo.size(); ++k)
            file.Add(FileModo(suffissoModi, static_cast<int32_t>(k + 1)), std::move(perModo[k]));
        file.Add(FileRisultati(direzione == 0 ? SuffissoRisultatiModaliX : SuffissoRisultatiModaliY),
                 std::move(verifiche));
        file.Commit();
    });
}

}  // namespace

bool AzioniModaliSettiX() { return AzioniModaliSetti(0); }
bool AzioniModaliSettiY() { return AzioniModaliSetti(1); }

}  // namespace Analisi
