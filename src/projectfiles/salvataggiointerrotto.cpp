#include "projectfiles/salvataggiointerrotto.h"

#include "platform/messageboxes.h"
#include "projectfiles/esito.h"
#include "projectfiles/fileprogetto.h"
#include "textio/files.h"
#include "textio/journal.h"
#include "textio/leftovers.h"

#include <filesystem>
#include <string>
#include <vector>

namespace projectfiles {

std::string TestoSalvataggioInterrotto(const textio::InterruptedCommit& lasciati)
{
    const auto nomi = [](const std::vector<std::filesystem::path>& file) {
        std::vector<std::string> testi;
        for (const auto& percorso : file)
            testi.push_back(percorso.string());
        return testi;
    };
    std::string testo = platform::TestoConElenco(
        "Un salvataggio del progetto è stato interrotto e il suo giornale manca o non si può leggere: i file del "
        "progetto possono essere in parte quelli di prima e in parte quelli nuovi. Le copie lasciate dal "
        "salvataggio restano accanto al progetto e nessun salvataggio le cancellerà.\r\nCopie dei file di prima:",
        nomi(lasciati.oldFiles));
    if (!lasciati.newFiles.empty())
        testo = platform::TestoConElenco(testo + "\r\nFile nuovi non messi al loro posto:", nomi(lasciati.newFiles));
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
