/*
 * Keeps the material archives in step with the open project and with each other. Merging, sorting
 * and updating work on records in memory, write them to the scratch file and only then put that
 * file in the archive's place, so a scratch file that cannot be written ends the routine with the
 * archives untouched. ControlloEsistenza reloads globals::ArchivioMateriali from the merged
 * archive and ends in OrdinaAlfabeto, which sorts that list, so the reload has to come first.
 */
#include "projectfiles/archivi.h"

#include "model/globals.h"
#include "projectfiles/esito.h"
#include "projectfiles/filearchivio.h"
#include "projectfiles/statoarchivi.h"
#include "textio/filecopy.h"
#include "textio/files.h"

#include <string>
#include <system_error>

namespace materials {

namespace fs = std::filesystem;

namespace {

// The first material of the list with the description, or null.
const Cmateriale* PrimoConDescrizione(const Cmateriali& lista, const std::string& descr)
{
    for (const auto& m : lista)
        if (m->descr == descr)
            return m.get();
    return nullptr;
}

}  // namespace

void RipristinaArchivioMateriali(const PostoArchivi& posto)
{
    RipreparaCartella(posto);
    const CoppiaArchivi coppia = CoppiaInUso(posto.cartella);
    try {
        textio::ReplaceWithCopy(coppia.generale, coppia.progetto);
    } catch (const textio::FileError& e) {
        // Without a general archive there is nothing for the project archive to equal; a copy
        // that could not be put in place leaves it as it was.
        std::error_code ec;
        // The path in the error tells a source that failed from a target that could not be
        // written. Removing an archive that is already missing is no error.
        if (e.Path() == coppia.generale)
            fs::remove(coppia.progetto, ec);
        else
            projectfiles::SegnalaFile(projectfiles::MessaggioScrittura, coppia.progetto);
    }
}

void ControlloEsistenza(const PostoArchivi& posto)
{
    RipreparaCartella(posto);
    const fs::path& cartella = posto.cartella;
    // The two archives fall back to their older names independently, so the project file may be of
    // one generation and the general one of the other.
    const fs::path progetto = ArchivioVuoto(cartella / NomeArchivioProgetto)
                                  ? cartella / NomeArchivioProgettoPrecedente
                                  : cartella / NomeArchivioProgetto;
    // The general archive is tested on its own and gives the record of every read and write.
    const bool generaleCorrente = !ArchivioVuoto(cartella / NomeArchivioGenerale);
    const fs::path generale =
        cartella / (generaleCorrente ? NomeArchivioGenerale : NomeArchivioGeneralePrecedente);
    const Tracciato tracciato = generaleCorrente ? Tracciato::Corrente : Tracciato::Precedente;

    const std::vector<Cmateriale> archivio = LeggiArchivio(progetto);
    // With records A, B in the archive and materials B, C in the project, the union is C, A, B:
    // the archive's own B stays.
    std::vector<Cmateriale> unione = MancantiIn(archivio, globals::Required(globals::MaterialiEdificio));
    unione.insert(unione.end(), archivio.begin(), archivio.end());

    if (!ScriviAppoggio(cartella, unione, tracciato))
        return;
    // Done before the replacement: a missing general archive receives the project archive as it
    // was, without the materials just merged in.
    textio::CopyFileIfAbsent(progetto, generale);
    SostituisciConAppoggio(cartella, progetto);
    RicaricaArchivio(progetto);
    OrdinaAlfabeto(posto);
}

void OrdinaAlfabeto(const PostoArchivi& posto)
{
    RipreparaCartella(posto);
    const CoppiaArchivi coppia = CoppiaInUso(posto.cartella);
    Cmateriali& lista = globals::Required(globals::ArchivioMateriali);

    // The values are sorted in a copy, so the list too keeps its order when the scratch file
    // cannot be written.
    std::vector<Cmateriale> ordinati;
    for (const auto& m : lista)
        ordinati.push_back(*m);
    OrdinaPerDescrizione(ordinati);

    if (!ScriviAppoggio(posto.cartella, ordinati, coppia.tracciato))
        return;
    // The entries stay where they are: each takes the values of its new place.
    std::size_t i = 0;
    for (const auto& m : lista)
        *m = ordinati[i++];
    SostituisciConAppoggio(posto.cartella, coppia.progetto);
    // Done after the replacement, so a general archive created here starts from the sorted
    // records.
    textio::CopyFileIfAbsent(coppia.progetto, coppia.generale);
}

void RipristinaArchivioMateriali()
{
    if (const auto posto = TrovaCartellaArchivi())
        RipristinaArchivioMateriali(*posto);
}

void ControlloEsistenza()
{
    if (const auto posto = TrovaCartellaArchivi())
        ControlloEsistenza(*posto);
}

void OrdinaAlfabeto()
{
    if (const auto posto = TrovaCartellaArchivi())
        OrdinaAlfabeto(*posto);
}

void AggiornaArchivio()
{
    const auto cartella = CartellaArchivi();
    if (!cartella)
        return;
    const fs::path archivio = *cartella / NomeArchivioProgetto;
    const Cmateriali& progetto = globals::Required(globals::MaterialiEdificio);

    const std::vector<Cmateriale> records = LeggiArchivio(archivio);
    std::vector<Cmateriale> aggiornati;
    for (const Cmateriale& record : records) {
        const Cmateriale* trovato = PrimoConDescrizione(progetto, record.descr);
        aggiornati.push_back(trovato ? *trovato : record);
    }
    // Records A, B with project materials B, C become A, the project's B, then C. An empty archive
    // is rewritten empty.
    if (!records.empty()) {
        const std::vector<Cmateriale> mancanti = MancantiIn(records, progetto);
        aggiornati.insert(aggiornati.end(), mancanti.begin(), mancanti.end());
    }

    if (!ScriviAppoggio(*cartella, aggiornati, Tracciato::Corrente))
        return;
    SostituisciConAppoggio(*cartella, archivio);
    RicaricaArchivio(archivio);
}

}  // namespace materials
