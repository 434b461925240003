#include "projectfiles/salvataggiointerrotto.h"

#include "platform/messageboxes.h"
#include "projectfiles/esito.h"
#include "projectfiles/fileprogetto.h"
#include "textio/files.h"
#include "textio/journal.h"
#include "textio/keptcopies.h"

#include <string>
#include <utility>
#include <vector>

namespace projectfiles {
namespace {

// Beside the project, named after it: "casa.salvataggio-interrotto" for "casa.mur".
std::filesystem::path CartellaDelleCopie(const FileProgetto& file, const textio::InterruptedCommit& lasciati)
{
    return textio::FolderForCopies(lasciati.AllFiles(), file.Compagno(".salvataggio-interrotto"));
}

}  // namespace

std::string TestoSalvataggioInterrotto(const textio::InterruptedCommit& lasciati, const std::filesystem::path& cartella)
{
    const auto nomi = [](const std::vector<std::filesystem::path>& file) {
        std::vector<std::string> testi;
        for (const auto& percorso : file)
            testi.push_back(percorso.string());
        return testi;
    };
    std::string testo =
        "Un salvataggio del progetto è stato interrotto e il suo giornale manca o non si può leggere: i file del "
        "progetto possono essere in parte quelli di prima e in parte quelli nuovi. Nessun salvataggio cancellerà "
        "le copie lasciate dal salvataggio: il prossimo salvataggio del progetto le sposterà nella cartella "
        + cartella.string() + ", dove nessuna apertura le scambierà più per quelle di un salvataggio interrotto.";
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
    const bool giornale = textio::JournalInAnyState(file.Giornale());
    try {
        textio::CompleteJournal(file.Giornale());
    } catch (const textio::FileError& errore) {
        SegnalaFile(MessaggioScrittura, errore.Path());
        return false;
    }
    const textio::InterruptedCommit lasciati = textio::CommitWithoutJournal(file.Giornale());
    if (!textio::MayBeMixed(lasciati, giornale))
        return true;
    platform::ShowMessage(TestoSalvataggioInterrotto(lasciati, CartellaDelleCopie(file, lasciati)),
                          platform::ButtonSet::Ok, platform::Icon::Exclamation);
    return false;
}

CopieDiUnSalvataggio::CopieDiUnSalvataggio(const FileProgetto& file, bool danneggiato)
{
    if (textio::JournalInAnyState(file.Giornale()))
        return;
    lasciati_ = textio::CommitWithoutJournal(file.Giornale());
    if (danneggiato || textio::MayBeMixed(lasciati_, false))
        cartella_ = CartellaDelleCopie(file, lasciati_);
}

void CopieDiUnSalvataggio::Riordina() const
{
    if (!cartella_.empty()) {
        textio::MoveCopies(lasciati_.AllFiles(), cartella_);
        return;
    }
    for (const std::filesystem::path& copia : lasciati_.earlierFiles)
        textio::TryRemoveFile(copia);
}

}  // namespace projectfiles
