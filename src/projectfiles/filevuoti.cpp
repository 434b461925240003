/*
 * Handles companions that hold no data: reading opens the file only so that ApriFile reports a
 * failure, and drops the lines, while each writer adds an empty text to the save's FileSet.
 */
#include "projectfiles/filevuoti.h"

#include "projectfiles/esito.h"
#include "projectfiles/lettura.h"
#include "projectfiles/suffissi.h"
#include "textio/recordwriter.h"
#include "textio/fileset.h"

namespace projectfiles {

void LeggiSezioni(const FileProgetto& file)
{
    PuntatoreRoutine puntatore(true);
    ApriFile(file.Compagno(SuffissoSezioni));
}

void ScriviSezioni(const FileProgetto& file, textio::FileSet& insieme)
{
    PuntatoreRoutine puntatore(true);
    insieme.Add(file.Compagno(SuffissoSezioni), std::string());
}

void ScriviTravi(const FileProgetto& file, textio::FileSet& insieme)
{
    PuntatoreRoutine puntatore(true);
    insieme.Add(file.Compagno(SuffissoTravi), std::string());
}

}  // namespace projectfiles
