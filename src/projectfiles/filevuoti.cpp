#include "projectfiles/filevuoti.h"

#include "projectfiles/esito.h"
#include "projectfiles/lettura.h"
#include "projectfiles/suffissi.h"
#include "textio/recordwriter.h"

namespace projectfiles {

void LeggiSezioni(const FileProgetto& file)
{
    PuntatoreRoutine puntatore(true);
    ApriFile(file.Compagno(SuffissoSezioni));
}

bool ScriviSezioni(const FileProgetto& file)
{
    PuntatoreRoutine puntatore(true);
    return SalvaFile(textio::RecordWriter(), file.Compagno(SuffissoSezioni));
}

bool ScriviTravi(const FileProgetto& file)
{
    PuntatoreRoutine puntatore(true);
    return SalvaFile(textio::RecordWriter(), file.Compagno(SuffissoTravi));
}

}  // namespace projectfiles
