/*
 * Records on disk that the results are valid and which analyses they cover, and reads both back.
 * ScriviMarcatori puts the two files in one FileSet and commits them together. CalcoloValido asks
 * about the open project, LeggiAnalisiEseguite about the path it is given.
 */
#include "resultfiles/marcatoricalcolo.h"

#include "projectfiles/fileprogetto.h"
#include "resultfiles/percorsorisultati.h"
#include "textio/files.h"
#include "textio/fileset.h"
#include "textio/recordreader.h"
#include "textio/recordwriter.h"

#include <stdexcept>
#include <system_error>

namespace Analisi {

void ScriviMarcatori(const AnalisiEseguite& eseguite)
{
    textio::RecordWriter tipo;
    tipo.Integer(eseguite.Statica).Integer(eseguite.SLU).Integer(eseguite.SLD).EndRecord();
    textio::FileSet marcatori = InsiemeRisultati();
    marcatori.Add(FileRisultati(SuffissoTipoCalcolo), tipo);
    marcatori.Add(FileRisultati(SuffissoCalcoloValido), std::string());
    marcatori.Commit();
}

void RimuoviCalcoloValido()
{
    textio::RemoveFile(FileRisultati(SuffissoCalcoloValido));
}

bool CalcoloValido()
{
    // The path test must come first: FileRisultati throws PassoRifiutato for a project without a
    // base name.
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
        // Reached only after all three reads, so a line cut after two numbers gives all zeros.
        return eseguite;
    } catch (const std::runtime_error&) {
        return {};
    }
}

}  // namespace Analisi
