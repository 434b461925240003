#include "resultfiles/marcatoricalcolo.h"

#include "projectfiles/fileprogetto.h"
#include "resultfiles/percorsorisultati.h"
#include "textio/files.h"
#include "textio/recordreader.h"
#include "textio/recordwriter.h"

#include <stdexcept>
#include <system_error>

namespace Analisi {

void ScriviMarcatori(const AnalisiEseguite& eseguite)
{
    textio::RecordWriter tipo;
    tipo.Integer(eseguite.Statica).Integer(eseguite.SLU).Integer(eseguite.SLD).EndRecord();
    tipo.SaveAs(FileRisultati(SuffissoTipoCalcolo));
    textio::WriteFileAtomic(FileRisultati(SuffissoCalcoloValido), "");  // not {}: fwrite needs a pointer
}

void RimuoviCalcoloValido()
{
    const auto file = FileRisultati(SuffissoCalcoloValido);
    std::error_code errore;
    std::filesystem::remove(file, errore);
    if (errore)
        throw textio::FileError("Impossibile scrivere il File ", file);
}

bool CalcoloValido()
{
    return ProgettoConPercorso() && !textio::FileMancante(FileRisultati(SuffissoCalcoloValido));
}

AnalisiEseguite LeggiAnalisiEseguite(const std::string& percorsoProgetto)
{
    const auto progetto = projectfiles::FileProgetto::Da(percorsoProgetto);
    if (!progetto)
        return {};
    try {
        auto record = textio::RecordReader::FromFile(progetto->Compagno(SuffissoTipoCalcolo));
        AnalisiEseguite eseguite;
        eseguite.Statica = record.ReadInt16();
        eseguite.SLU = record.ReadInt16();
        eseguite.SLD = record.ReadInt16();
        return eseguite;
    } catch (const std::runtime_error&) {
        return {};
    }
}

}  // namespace Analisi
