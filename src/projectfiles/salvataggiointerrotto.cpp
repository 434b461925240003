#include "projectfiles/salvataggiointerrotto.h"

#include "platform/messageboxes.h"
#include "projectfiles/esito.h"
#include "projectfiles/fileprogetto.h"
#include "projectfiles/suffissi.h"
#include "textio/files.h"
#include "textio/journal.h"
#include "textio/keptcopies.h"

#include <algorithm>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <utility>
#include <vector>

namespace projectfiles {
namespace {

namespace fs = std::filesystem;

// Within the copies' folder: the files of the set a save over a mixed one replaces.
constexpr std::string_view NomeSostituiti = "file sostituiti";

// Beside the project, named after it: "casa.salvataggio-interrotto" for "casa.mur".
std::filesystem::path CartellaDelleCopie(const FileProgetto& file, const textio::InterruptedCommit& lasciati)
{
    return textio::FolderForCopies(lasciati.AllFiles(), file.Compagno(SuffissoCopie));
}

// Where the save that moves them there keeps the files of the set it replaces.
fs::path CartellaDeiSostituiti(const fs::path& cartellaDelleCopie)
{
    return textio::NewFolder(cartellaDelleCopie / NomeSostituiti);
}

// True for a copy a commit left of `bersaglio`: "<its name>.~<n>...".
bool CopiaDi(const fs::path& copia, const fs::path& bersaglio)
{
    return copia.filename().string().starts_with(bersaglio.filename().string() + ".~");
}

// The main file, or its copy when it is missing: its old file first, as the box names them;
// of the earlier build's, which named both alike, the one written first.
std::filesystem::path PrincipaleDaLeggere(const FileProgetto& file, const textio::InterruptedCommit& lasciati)
{
    if (textio::PathExists(file.principale))
        return file.principale;
    const auto delPrincipale = [&file](const fs::path& percorso) { return CopiaDi(percorso, file.principale); };
    for (const auto* elenco : {&lasciati.oldFiles, &lasciati.newFiles})
        if (const auto trovata = std::find_if(elenco->begin(), elenco->end(), delPrincipale); trovata != elenco->end())
            return *trovata;
    std::filesystem::path prima = file.principale;
    std::filesystem::file_time_type quando = std::filesystem::file_time_type::max();
    for (const std::filesystem::path& percorso : lasciati.earlierFiles) {
        std::error_code errore;
        const auto scritta = std::filesystem::last_write_time(percorso, errore);
        if (delPrincipale(percorso) && !errore && scritta < quando) {
            prima = percorso;
            quando = scritta;
        }
    }
    return prima;
}

// A journal that could be neither removed nor kept: the folder cannot be written.
bool GiornaleRimasto(const std::filesystem::path& percorso)
{
    return textio::IsJournalName(percorso.filename().string()) && textio::PathExists(percorso)
           && (!textio::ReadJournal(percorso) || !textio::PathExists(textio::KeptJournalName(percorso)));
}

// `giornale`, when there is one, is the journal that could not be removed.
std::string TestoCartellaNonScrivibile(const fs::path& cartella, const std::optional<fs::path>& giornale)
{
    const std::string causa = giornale ? " (" + std::string(MessaggioScrittura) + giornale->string() + ")" : "";
    return "La cartella " + cartella.string() + " non si può scrivere" + causa +
           ": finché non si potrà, le copie restano dove sono e il progetto non vi si potrà salvare.";
}

}  // namespace

std::string TestoSalvataggioInterrotto(const textio::InterruptedCommit& lasciati, const std::filesystem::path& cartella,
                                       const std::filesystem::path& sostituiti, const std::string& avviso,
                                       bool ricomponibili)
{
    const auto nomi = [](const std::vector<std::filesystem::path>& file) {
        std::vector<std::string> testi;
        for (const auto& percorso : file)
            testi.push_back(percorso.string());
        return testi;
    };
    const std::string perche = ricomponibili
                                   ? "il suo giornale manca o non si può leggere"
                                   : "una copia che il suo giornale nomina manca o non è dove il giornale dice";
    const std::string insiemi = ricomponibili ? "si potranno ancora ricomporre sia i file di prima sia quelli nuovi."
                                              : "si potranno ricomporre i file di prima o quelli nuovi, ma forse "
                                                "non entrambi.";
    std::string testo =
        "Un salvataggio del progetto è stato interrotto e " + perche + ": i file del progetto possono essere in "
        "parte quelli di prima e in parte quelli nuovi. Nessun salvataggio cancellerà le copie lasciate dal "
        "salvataggio: il prossimo salvataggio del progetto le sposterà nella cartella "
        + cartella.string() + ", dove nessuna apertura le scambierà più per quelle di un salvataggio interrotto. "
        "Prima di sostituire i file del progetto, quel salvataggio ne metterà una copia nella cartella "
        + sostituiti.string() + ": con quei file e con le copie elencate qui sotto " + insiemi;
    if (!avviso.empty())
        testo += "\r\n" + avviso;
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

SalvataggioCompletato CompletaSalvataggio(const FileProgetto& file)
{
    const fs::path cartellaProgetto = file.Giornale().parent_path();
    textio::RemoveProbesLeft(cartellaProgetto);
    const bool giornale = textio::JournalInAnyState(file.Giornale());
    std::optional<std::filesystem::path> nonRimosso;
    try {
        textio::CompleteJournal(file.Giornale());
    } catch (const textio::FileError& errore) {
        if (!GiornaleRimasto(errore.Path())) {
            SegnalaFile(MessaggioScrittura, errore.Path());
            return {false, file.principale};
        }
        nonRimosso = errore.Path();
    }
    const textio::InterruptedCommit lasciati = textio::CommitWithoutJournal(file.Giornale());
    if (!textio::MayBeMixed(lasciati, giornale)) {
        if (lasciati.journalKept)
            textio::TryRemoveFile(textio::KeptJournalName(file.Giornale()));
        if (nonRimosso)
            SegnalaFile(MessaggioScrittura, *nonRimosso);
        return {!nonRimosso, file.principale};
    }
    std::string avviso;
    if (nonRimosso || !textio::FolderWritable(cartellaProgetto))
        avviso = TestoCartellaNonScrivibile(cartellaProgetto, nonRimosso);
    const fs::path cartella = CartellaDelleCopie(file, lasciati);
    const bool ricomponibili = !textio::ReadKeptJournal(file.Giornale());
    platform::ShowMessage(
        TestoSalvataggioInterrotto(lasciati, cartella, CartellaDeiSostituiti(cartella), avviso, ricomponibili),
        platform::ButtonSet::Ok, platform::Icon::Exclamation);
    return {false, PrincipaleDaLeggere(file, lasciati)};
}

bool CopieConservate(const std::filesystem::path& bersaglio)
{
    const textio::InterruptedCommit lasciati =
        textio::CommitWithoutJournal(fs::path(bersaglio).replace_extension(SuffissoGiornale));
    const std::vector<fs::path> accanto = lasciati.AllFiles();
    const bool copiaAccanto = textio::MayBeMixed(lasciati, false) &&
                              std::any_of(accanto.begin(), accanto.end(),
                                          [&bersaglio](const fs::path& copia) { return CopiaDi(copia, bersaglio); });
    return copiaAccanto || textio::CopiesKept(bersaglio, fs::path(bersaglio).replace_extension(SuffissoCopie));
}

CopieDiUnSalvataggio::CopieDiUnSalvataggio(const FileProgetto& file) : giornale_(file.Giornale())
{
    if (textio::JournalInAnyState(file.Giornale()))
        return;
    lasciati_ = textio::CommitWithoutJournal(file.Giornale());
    misti_ = textio::MayBeMixed(lasciati_, false);
    cartella_ = CartellaDelleCopie(file, lasciati_);
}

void CopieDiUnSalvataggio::PrimaDiSostituire(const std::vector<std::filesystem::path>& bersagli) const
{
    const std::vector<fs::path> copie = lasciati_.AllFiles();
    if (copie.empty())
        return;
    textio::KeepFiles(bersagli, CartellaDeiSostituiti(cartella_));
    if (!misti_)
        textio::MoveCopies(copie, cartella_);
}

void CopieDiUnSalvataggio::Riordina() const
{
    const bool spostate = !misti_ || textio::MoveCopies(lasciati_.AllFiles(), cartella_);
    if (spostate && lasciati_.journalKept)
        textio::TryRemoveFile(textio::KeptJournalName(giornale_));
}

}  // namespace projectfiles
