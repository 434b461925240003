/*
 * Writes a project as one set of files that replaces the old set together. Each writer adds its
 * file to a shared textio::FileSet, and Commit puts them in place only after the last writer has
 * succeeded. The copies left by an interrupted save are handled around those steps: found first,
 * dealt with before writing and before replacing, and tidied once the set is in place.
 */
#include "projectfiles/csalva.h"

#include "model/gestione.h"
#include "model/globals.h"
#include "projectfiles/esito.h"
#include "projectfiles/fileattivi.h"
#include "projectfiles/filecarichi.h"
#include "projectfiles/filecarichipannelli.h"
#include "projectfiles/filecombinazioni.h"
#include "projectfiles/filegenerali.h"
#include "projectfiles/filemaschi.h"
#include "projectfiles/filemateriali.h"
#include "projectfiles/filenodi.h"
#include "projectfiles/filepannelli.h"
#include "projectfiles/filequote.h"
#include "projectfiles/filesisma.h"
#include "projectfiles/filevuoti.h"
#include "projectfiles/salvataggiointerrotto.h"
#include "textio/files.h"
#include "textio/fileset.h"

namespace projectfiles {

Csalva::Csalva() { ImpostaPuntatore(platform::Pointer::Hourglass); }

Csalva::~Csalva() { ImpostaPuntatore(platform::Pointer::Default); }

bool Csalva::Nome(const std::string& percorso)
{
    const auto file = FileProgetto::Da(percorso);
    if (!file) {
        SegnalaFile(MessaggioScrittura, percorso);
        return false;
    }
    using Scrittore = void (*)(const FileProgetto&, textio::FileSet&);
    const Scrittore scrittori[] = {
        ScriviGenerali,        ScriviSisma,    ScriviQuote,        ScriviMateriali, ScriviAttivi,
        ScriviNodi,            ScriviPannelli, ScriviCarichi,      ScriviCarichiPannelli,
        ScriviSezioni,         ScriviCombinazioni, ScriviTravi,    ScriviParMaschi, ScriviCdcMaschi,
    };
    // Found before the set replaces the targets the copies are compared with.
    const CopieDiUnSalvataggio copie(*file);
    textio::FileSet insieme(file->Giornale());
    try {
        copie.PrimaDiScrivere();
        // Writers of long files write their temporaries as they go and may fail too.
        for (Scrittore scrivi : scrittori)
            scrivi(*file, insieme);
        // The targets are complete only now that every writer has added its own.
        copie.PrimaDiSostituire(insieme.Targets());
        insieme.Commit();
    } catch (const textio::FileError& errore) {
        // The error carries the path of the file that failed. Returning here skips the tidying and
        // leaves globals::VersioneFile as it was.
        SegnalaFile(MessaggioScrittura, errore.Path());
        return false;
    }
    copie.Riordina();
    // Set only after the commit, when the files on disk are those of this program's version.
    globals::VersioneFile = VersioneProgramma();
    return true;
}

bool SalvaProgetto(const std::string& percorso)
{
    // The temporary writer ends with this condition, so the normal pointer is back before the
    // flags change.
    if (!Csalva().Nome(percorso))
        return false;
    CGestione& stato = globals::Required(globals::StatoModello);
    stato.Variato = stato.Danneggiato = false;
    return true;
}

}  // namespace projectfiles
