#include "projectfiles/salvataggiointerrotto.h"

#include "platform/messageboxes.h"
#include "projectfiles/esito.h"
#include "projectfiles/fileprogetto.h"
#include "textio/files.h"
#include "textio/journal.h"
#include "textio/leftovers.h"

#include <filesystem>
#include <string>
#include <utility>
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
    std::string testo =
        "Un salvataggio del progetto è stato interrotto e il suo giornale manca o non si può leggere: i file del "
        "progetto possono essere in parte quelli di prima e in parte quelli nuovi. Le copie lasciate dal "
        "salvataggio restano accanto al progetto e nessun salvataggio le cancellerà.";
    const std::pair<const char*, const std::vector<std::filesystem::path>*> elenchi[] = {
        {"Copie dei file di prima:", &lasciati.oldFiles},
        {"File nuovi non messi al loro posto:", &lasciati.newFiles},
        {"Copie lasciate da una versione precedente del programma, dei file di prima o di quelli nuovi:",
         &lasciati.earlierFiles},
    };
    for (const auto& [titolo, file] : elenchi)
        if (!file->empty())
            testo = platform::TestoConElenco(testo + "\r\n" + titolo, nomi(*file));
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
    if (lasciati.oldFiles.empty() && lasciati.earlierFiles.empty())
        return true;
    platform::ShowMessage(TestoSalvataggioInterrotto(lasciati), platform::ButtonSet::Ok, platform::Icon::Exclamation);
    return false;
}

}  // namespace projectfiles
