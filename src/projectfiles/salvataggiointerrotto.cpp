#include "projectfiles/salvataggiointerrotto.h"

#include "platform/messageboxes.h"
#include "projectfiles/esito.h"
#include "projectfiles/fileprogetto.h"
#include "textio/files.h"
#include "textio/journal.h"
#include "textio/leftovers.h"

namespace projectfiles {

std::string TestoSalvataggioInterrotto(const textio::InterruptedCommit& lasciati)
{
    std::string testo =
        "Un salvataggio del progetto è stato interrotto e il suo giornale manca o non si può leggere: i file del "
        "progetto possono essere in parte quelli di prima e in parte quelli nuovi. Le copie lasciate dal "
        "salvataggio restano accanto al progetto e nessun salvataggio le cancellerà.";
    testo += "\r\nCopie dei file di prima:";
    for (const auto& file : lasciati.oldFiles)
        testo += "\r\n" + file.string();
    if (!lasciati.newFiles.empty()) {
        testo += "\r\nFile nuovi non messi al loro posto:";
        for (const auto& file : lasciati.newFiles)
            testo += "\r\n" + file.string();
    }
    return testo;
}

bool CompletaSalvataggio(const FileProgetto& file)
{
    try {
        textio::CompleteJournal(file.Giornale());
    } catch (const textio::FileError& errore) {
        SegnalaFile(MessaggioScrittura, errore.Path());
        return false;
    }
    const textio::InterruptedCommit lasciati = textio::CommitWithoutJournal(file.Giornale());
    if (lasciati.oldFiles.empty())
        return true;
    platform::ShowMessage(TestoSalvataggioInterrotto(lasciati), platform::ButtonSet::Ok, platform::Icon::Exclamation);
    return false;
}

}  // namespace projectfiles
