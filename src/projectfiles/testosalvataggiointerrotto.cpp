/*
 * Composes the box's text in one growing string: an opening sentence chosen by the cause, what the
 * next save will do with the copies and the replaced files, the caller's notice, then the lists of
 * files. The helpers return fragments that complete sentences begun by their callers, so a change
 * of wording on one side must still read on with the other. Nothing is shown or moved here; the
 * folders are only named.
 */
#include "projectfiles/testosalvataggiointerrotto.h"

#include "platform/messageboxes.h"

#include <utility>
#include <vector>

namespace projectfiles {
namespace {

// Why the files may mix two sets, after "Un salvataggio del progetto è stato interrotto e ".
std::string Perche(CausaInterruzione causa, const std::filesystem::path& cartella)
{
    // Each fragment continues "è stato interrotto e " and is followed by a colon, so it carries
    // neither a capital nor a full stop. FileCambiati gives an empty one, as Apertura answers that
    // cause before coming here.
    switch (causa) {
    case CausaInterruzione::GiornaleIlleggibile: return "il suo giornale manca o non si può leggere";
    case CausaInterruzione::CopiaMancante:
        return "una copia che il suo giornale nomina manca o non è dove il giornale dice";
    case CausaInterruzione::CopieNonNominate:
        return "accanto ai file del progetto ci sono copie che il suo giornale non nomina";
    case CausaInterruzione::CopieSparite:
        return "le copie che ha lasciato non sono più accanto ai file del progetto né nella cartella "
               + cartella.string();
    case CausaInterruzione::FileCambiati: break;
    }
    return {};
}

// "il file X è stato rimosso o cambiato", or the same of several files.
std::string Cambiati(const std::vector<std::filesystem::path>& file)
{
    // The comma goes before each name but the first: two files a and b give "i file a, b sono
    // stati rimossi o cambiati". The singular is used for exactly one file.
    std::string nomi;
    for (const auto& percorso : file)
        nomi += (nomi.empty() ? "" : ", ") + percorso.string();
    return file.size() == 1 ? "il file " + nomi + " è stato rimosso o cambiato"
                            : "i file " + nomi + " sono stati rimossi o cambiati";
}

// The first sentence: what happened, and what the files of the project may now be.
std::string Apertura(const Interruzione& interruzione, const std::filesystem::path& cartella)
{
    // Taken first because the other sentence speaks of an interrupted save, which this cause
    // denies. It is also the only cause that reads the list of changed files.
    if (interruzione.causa == CausaInterruzione::FileCambiati)
        return "Un salvataggio del progetto è terminato, ma poi " + Cambiati(interruzione.cambiati)
               + ": non si tratta di un salvataggio interrotto, ma i file del progetto non sono più tutti quelli "
                 "che ha scritto. ";
    return "Un salvataggio del progetto è stato interrotto e " + Perche(interruzione.causa, cartella)
           + ": i file del progetto possono essere in parte quelli di prima e in parte quelli nuovi. ";
}

// What the files kept and the copies can still give back, after "con quei file e con le copie
// elencate qui sotto ".
std::string Insiemi(CausaInterruzione causa)
{
    // Only the files of before are promised here, because the save had ended and its new files
    // were changed since.
    if (causa == CausaInterruzione::FileCambiati)
        return "si potranno ricomporre i file di prima.";
    // Without the journal neither set can be promised whole. The last return serves the causes
    // where a journal was read but copies are missing or not named in it.
    if (causa == CausaInterruzione::GiornaleIlleggibile)
        return "si potrà ricomporre soltanto ciò che resta dei file di prima e di quelli nuovi: senza il giornale "
               "non si può dire se uno dei due insiemi è ancora intero.";
    return "si potranno ricomporre i file di prima o quelli nuovi, ma forse non entrambi.";
}

std::vector<std::string> Nomi(const std::vector<std::filesystem::path>& file)
{
    std::vector<std::string> testi;
    for (const auto& percorso : file)
        testi.push_back(percorso.string());
    return testi;
}

}  // namespace

std::string TestoSalvataggioInterrotto(const textio::InterruptedCommit& lasciati, const std::filesystem::path& cartella,
                                       const std::filesystem::path& sostituiti, const std::string& avviso,
                                       const Interruzione& interruzione)
{
    const CausaInterruzione causa = interruzione.causa;
    std::string testo = Apertura(interruzione, cartella);
    // With no copies left there is nothing to move, so only the folder of the replaced files is
    // promised. The other folder has already been named by the opening sentence, as a place where
    // the copies are not.
    if (causa == CausaInterruzione::CopieSparite)
        testo += "Prima di sostituire i file del progetto, il prossimo salvataggio ne metterà una copia nella cartella "
                 + sostituiti.string() + ": senza quelle copie, sono i soli file rimasti di quel salvataggio.";
    else
        testo += "Nessun salvataggio cancellerà le copie lasciate dal salvataggio: il prossimo salvataggio del "
                 "progetto le sposterà nella cartella " + cartella.string()
                 + ", dove nessuna apertura le scambierà più per quelle di un salvataggio interrotto. Prima di "
                   "sostituire i file del progetto, quel salvataggio ne metterà una copia nella cartella "
                 + sostituiti.string() + ": con quei file e con le copie elencate qui sotto " + Insiemi(causa);
    // The line break is added only together with a notice, so an empty one leaves no blank line.
    if (!avviso.empty())
        testo += "\r\n" + avviso;
    // The order here is the order in the box. The lists are pointed to, not copied, and belong to
    // the caller's `lasciati`, which outlives the loop.
    const std::pair<const char*, const std::vector<std::filesystem::path>*> elenchi[] = {
        {"Copie dei file di prima:", &lasciati.oldFiles},
        {"File nuovi non messi al loro posto:", &lasciati.newFiles},
        {"Copie lasciate da una versione precedente del programma, dei file di prima o di quelli nuovi:",
         &lasciati.earlierFiles},
    };
    // The whole text goes in and comes back with one more list, so each list follows the one
    // before. An empty list loses its title too: with old files alone, one title is shown.
    for (const auto& [titolo, file] : elenchi)
        if (!file->empty())
            testo = platform::TestoConElenco(testo + "\r\n" + titolo, Nomi(*file));
    return testo;
}

}  // namespace projectfiles
