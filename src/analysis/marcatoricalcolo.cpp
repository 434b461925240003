/*
 * Writes and removes the marker files of a calculation: a record of which analyses ran, and a
 * second file whose presence marks the results as valid.
 */
#include "analysis/marcatoricalcolo.h"

#include "analysis/percorsorisultati.h"
#include "textio/files.h"
#include "textio/recordwriter.h"

#include <system_error>

namespace Analisi {

void ScriviMarcatori(const AnalisiEseguite& eseguite)
{
    textio::RecordWriter tipo;
    tipo.Integer(eseguite.Statica).Integer(eseguite.SLU).Integer(eseguite.SLD).EndRecord();
    // Saved before the validity marker: if this throws, that marker is not written.
    tipo.SaveAs(FileRisultati(SuffissoTipoCalcolo));
    textio::WriteFileAtomic(FileRisultati(SuffissoCalcoloValido), "");  // not {}: fwrite needs a pointer
}

void RimuoviCalcoloValido()
{
    const auto file = FileRisultati(SuffissoCalcoloValido);
    // With an error_code, a file already absent is no error; only a failed removal throws.
    std::error_code errore;
    std::filesystem::remove(file, errore);
    if (errore)
        throw textio::FileError("Impossibile scrivere il File ", file);
}

}  // namespace Analisi
