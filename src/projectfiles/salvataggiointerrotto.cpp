#include "projectfiles/salvataggiointerrotto.h"

#include "platform/messageboxes.h"
#include "projectfiles/esito.h"
#include "projectfiles/fileprogetto.h"
#include "projectfiles/rapportolettura.h"
#include "projectfiles/suffissi.h"
#include "projectfiles/testosalvataggiointerrotto.h"
#include "textio/files.h"
#include "textio/journal.h"
#include "textio/keptcopies.h"
#include "textio/keptjournal.h"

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
    return textio::IsJournalName(percorso.filename().string()) && textio::PathExists(percorso);
}

// What the save of `file` left beside its set, told as textio::CommitWithoutJournal tells it.
textio::InterruptedCommit Lasciati(const FileProgetto& file)
{
    return textio::CommitWithoutJournal(file.Giornale(), file.FileDelSalvataggio());
}

// True when a folder of copies beside the project holds the copies the journal kept at `tenuto`
// names: one a save moved there; of a list of copies, one it lists; of a journal that cannot be
// read, a copy of any file of the save.
bool CopieSpostate(const FileProgetto& file, const fs::path& tenuto)
{
    const fs::path prima = file.Compagno(SuffissoCopie);
    if (const auto elencate = textio::ListedCopies(tenuto))
        return textio::AnyMovedThere(*elencate, prima);
    const std::optional<textio::Journal> giornale = textio::ReadJournalAs(tenuto, file.Giornale());
    if (!giornale) {
        const std::vector<fs::path> bersagli = file.FileDelSalvataggio();
        return std::any_of(bersagli.begin(), bersagli.end(),
                           [&prima](const fs::path& bersaglio) { return textio::CopiesKept(bersaglio, prima); });
    }
    std::vector<fs::path> copie;
    for (const textio::Journal::Entry& voce : giornale->entries) {
        copie.push_back(voce.temporary);
        if (!voce.aside.empty())
            copie.push_back(voce.aside);
    }
    return textio::AnyMovedThere(copie, prima);
}

// True when one of the journals `tenuti`, kept beside copies at an opening before, tells of
// copies that are neither beside the set nor moved by a save: the user took them away, and the
// files in place may still mix two sets. A journal kept with no copy beside it tells of none.
bool CopieSparite(const FileProgetto& file, const textio::InterruptedCommit& lasciati,
                  const std::vector<fs::path>& tenuti)
{
    return lasciati.AllFiles().empty() && std::any_of(tenuti.begin(), tenuti.end(), [&file](const fs::path& tenuto) {
               return textio::PathExists(tenuto) && !CopieSpostate(file, tenuto);
           });
}

// Why the box is shown: what the journals kept beside the set tell, the weakest first; none kept,
// the journal is missing or could not be read.
Interruzione Causa(const FileProgetto& file, bool sparite)
{
    if (sparite)
        return {CausaInterruzione::CopieSparite, {}};
    bool copiaMancante = false, nonNominate = false, illeggibile = true;
    std::vector<fs::path> cambiati;
    for (const fs::path& tenuto : textio::KeptJournals(file.Giornale())) {
        const textio::KeptBecause perche = textio::WhyKept(tenuto, file.Giornale());
        if (perche == textio::KeptBecause::Unreadable)
            return {CausaInterruzione::GiornaleIlleggibile, {}};
        illeggibile = false;
        copiaMancante = copiaMancante || perche == textio::KeptBecause::FilesCannotTell;
        nonNominate = nonNominate || perche == textio::KeptBecause::CopiesItDoesNotName;
        if (perche == textio::KeptBecause::ChangedSince)
            for (fs::path& cambiato : textio::ChangedSince(*textio::ReadJournalAs(tenuto, file.Giornale())))
                cambiati.push_back(std::move(cambiato));
    }
    if (illeggibile)
        return {CausaInterruzione::GiornaleIlleggibile, {}};
    if (copiaMancante)
        return {CausaInterruzione::CopiaMancante, {}};
    if (nonNominate)
        return {CausaInterruzione::CopieNonNominate, {}};
    return {CausaInterruzione::FileCambiati, cambiati};
}

// An opening that lists copies that no journal kept names (none is kept, or none that can be
// read) keeps their names (textio::KeepListedCopies), so that a second crash or a hand that
// moves them cannot make a later opening read the set in place without the box.
void ElencaLeCopie(const FileProgetto& file, const textio::InterruptedCommit& lasciati)
{
    const std::vector<fs::path> tenuti = textio::KeptJournals(file.Giornale());
    const bool nominate = std::any_of(tenuti.begin(), tenuti.end(), [&file](const fs::path& tenuto) {
        return textio::ListedCopies(tenuto) || textio::ReadJournalAs(tenuto, file.Giornale());
    });
    if (!nominate && !lasciati.AllFiles().empty())
        textio::KeepListedCopies(file.Giornale(), lasciati.AllFiles());
}

// `giornale`, when there is one, is the journal that could not be removed.
std::string TestoCartellaNonScrivibile(const fs::path& cartella, const std::optional<fs::path>& giornale)
{
    const std::string causa = giornale ? " (" + std::string(MessaggioScrittura) + giornale->string() + ")" : "";
    return "La cartella " + cartella.string() + " non si può scrivere" + causa +
           ": finché non si potrà, le copie restano dove sono e il progetto non vi si potrà salvare.";
}

}  // namespace

SalvataggioCompletato CompletaSalvataggio(const FileProgetto& file)
{
    const fs::path cartellaProgetto = file.Giornale().parent_path();
    textio::RemoveProbesLeft(cartellaProgetto);
    const bool giornale = textio::JournalInAnyState(file.Giornale());
    // Kept at an opening before, beside copies: a journal kept now may have none.
    const std::vector<fs::path> tenutiPrima = textio::KeptJournals(file.Giornale());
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
    const textio::InterruptedCommit lasciati = Lasciati(file);
    const bool sparite = CopieSparite(file, lasciati, tenutiPrima);
    if (!textio::MayBeMixed(lasciati, giornale) && !sparite) {
        if (lasciati.journalKept)
            textio::RemoveKeptJournals(file.Giornale());
        if (nonRimosso)
            SegnalaFile(MessaggioScrittura, *nonRimosso);
        return {!nonRimosso, file.principale};
    }
    if (!sparite)
        ElencaLeCopie(file, lasciati);
    std::string avviso;
    if (nonRimosso || !textio::FolderWritable(cartellaProgetto))
        avviso = TestoCartellaNonScrivibile(cartellaProgetto, nonRimosso);
    const fs::path cartella = CartellaDelleCopie(file, lasciati);
    platform::ShowMessage(TestoSalvataggioInterrotto(lasciati, cartella, CartellaDeiSostituiti(cartella), avviso,
                                                     Causa(file, sparite)),
                          platform::ButtonSet::Ok, platform::Icon::Exclamation);
    return {false, PrincipaleDaLeggere(file, lasciati)};
}

bool CopieConservate(const FileProgetto& file, const std::filesystem::path& bersaglio)
{
    const textio::InterruptedCommit lasciati = Lasciati(file);
    const std::vector<fs::path> accanto = lasciati.AllFiles();
    const bool copiaAccanto = textio::MayBeMixed(lasciati, false) &&
                              std::any_of(accanto.begin(), accanto.end(),
                                          [&bersaglio](const fs::path& copia) { return CopiaDi(copia, bersaglio); });
    return copiaAccanto || textio::CopiesKept(bersaglio, file.Compagno(SuffissoCopie));
}

CopieDiUnSalvataggio::CopieDiUnSalvataggio(const FileProgetto& file) : giornale_(file.Giornale())
{
    if (textio::JournalInAnyState(file.Giornale()))
        return;
    lasciati_ = Lasciati(file);
    copie_ = lasciati_.LeavingOrder(file.FileDelSalvataggio());
    sparite_ = CopieSparite(file, lasciati_, textio::KeptJournals(file.Giornale()));
    misti_ = textio::MayBeMixed(lasciati_, false);
    cartella_ = CartellaDelleCopie(file, lasciati_);
    if (LettoConFileMancanti())
        daSpazzare_ = textio::LeftoversToSweep(file.FileDelSalvataggio(), file.FileDelSalvataggio(), giornale_);
}

void CopieDiUnSalvataggio::PrimaDiScrivere() const
{
    const fs::path sostituiti = CartellaDeiSostituiti(cartella_);
    if (!daSpazzare_.empty() && !textio::MoveCopies(daSpazzare_, sostituiti))
        throw textio::WriteError(sostituiti);
}

void CopieDiUnSalvataggio::PrimaDiSostituire(const std::vector<std::filesystem::path>& bersagli) const
{
    if (copie_.empty() && !sparite_)
        return;
    textio::KeepFiles(bersagli, CartellaDeiSostituiti(cartella_));
    if (!misti_)
        textio::MoveCopies(copie_, cartella_);
}

void CopieDiUnSalvataggio::Riordina() const
{
    const bool spostate = !misti_ || textio::MoveCopies(copie_, cartella_);
    if (spostate && lasciati_.journalKept)
        textio::RemoveKeptJournals(giornale_);
}

}  // namespace projectfiles
