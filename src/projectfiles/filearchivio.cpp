/*
 * Archives move here between three forms: file bytes, a vector of records, and the global list of
 * materials. Reading goes from LeggiArchivio through RecordsArchivio, which works line by line, to
 * RicaricaArchivio. Rewriting takes two calls in a fixed order: ScriviAppoggio puts the records in
 * the scratch file, then SostituisciConAppoggio copies it onto the archive and deletes it. Both
 * use the same scratch name in the folder, so one rewrite must end before the next begins there.
 */
#include "projectfiles/filearchivio.h"

#include "model/globals.h"
#include "platform/messageboxes.h"
#include "projectfiles/cartellaarchivi.h"
#include "projectfiles/esito.h"
#include "projectfiles/righe.h"
#include "textio/filecopy.h"
#include "textio/files.h"
#include "textio/recordwriter.h"

#include <system_error>

namespace materials {

namespace fs = std::filesystem;

bool ArchivioVuoto(const fs::path& archivio)
{
    std::error_code ec;
    if (!fs::exists(archivio, ec)) {
        try {
            textio::WriteFileAtomic(archivio, "");
        } catch (const textio::FileError&) {
            // Still empty: the routines go on with the older names.
        }
        return true;
    }
    const auto size = fs::file_size(archivio, ec);
    // A size that cannot be read counts as empty, which makes CoppiaInUso choose the older pair.
    return ec || size == 0;
}

CoppiaArchivi CoppiaInUso(const fs::path& cartella)
{
    // The project archive alone decides for both names and the record layout; the general archive
    // is not looked at.
    if (ArchivioVuoto(cartella / NomeArchivioProgetto))
        return {cartella / NomeArchivioProgettoPrecedente, cartella / NomeArchivioGeneralePrecedente,
                Tracciato::Precedente};
    return {cartella / NomeArchivioProgetto, cartella / NomeArchivioGenerale, Tracciato::Corrente};
}

std::vector<Cmateriale> LeggiArchivio(const fs::path& archivio)
{
    std::error_code ec;
    // The error code keeps this from throwing: a folder, or a path whose state cannot be read,
    // gives no records just as a missing file does.
    if (!fs::is_regular_file(archivio, ec))
        return {};
    try {
        return RecordsArchivio(textio::ReadFileBytes(archivio), archivio);
    } catch (const textio::FileError&) {
        return {};  // unreadable: no records
    }
}

std::vector<Cmateriale> RecordsArchivio(std::string byte, const fs::path& archivio)
{
    std::vector<Cmateriale> materiali;
    projectfiles::Righe righe(std::move(byte), archivio);
    while (!righe.Finite()) {
        textio::RecordReader riga = righe.Prossima();
        const std::optional<Tracciato> tracciato = TracciatoDellaRiga(riga);
        if (!tracciato)
            continue;  // a damaged record: the others are still read
        // The record is built whole before it is appended, so one that fails part way adds nothing
        // and the loop goes on with the next line.
        try {
            materiali.push_back(LeggiMateriale(riga, *tracciato));
        } catch (const textio::RecordError&) {
        }
    }
    return materiali;
}

std::string ByteArchivio(const std::vector<Cmateriale>& materiali, Tracciato tracciato)
{
    textio::RecordWriter w;
    for (const Cmateriale& m : materiali)
        ScriviMateriale(w, m, tracciato);
    return w.TakeBytes();
}

bool ScriviAppoggio(const fs::path& cartella, const std::vector<Cmateriale>& materiali, Tracciato tracciato)
{
    try {
        textio::WriteFileAtomic(cartella / NomeFileAppoggio, ByteArchivio(materiali, tracciato));
        return true;
    } catch (const textio::FileError& e) {
        platform::ShowMessage(e.what(), platform::ButtonSet::Ok, platform::Icon::Exclamation);
        projectfiles::ImpostaPuntatore(platform::Pointer::Default);
        return false;
    }
}

bool SostituisciConAppoggio(const fs::path& cartella, const fs::path& archivio)
{
    const fs::path appoggio = cartella / NomeFileAppoggio;
    bool sostituito = true;
    try {
        textio::ReplaceWithCopy(appoggio, archivio);
    } catch (const textio::FileError&) {
        // The failure is kept in a flag instead of returning here, so that the scratch file is
        // removed on both paths.
        sostituito = false;
    }
    textio::TryRemoveFile(appoggio);
    if (sostituito)
        return true;
    platform::ShowMessage(textio::FileError("Impossibile scrivere il File ", archivio).what(), platform::ButtonSet::Ok,
                          platform::Icon::Exclamation);
    projectfiles::ImpostaPuntatore(platform::Pointer::Default);
    return false;
}

// The file is read in full before the list is cleared. An archive that cannot be read gives no
// records, so the list ends up empty rather than keeping its old materials.
void RicaricaArchivio(const fs::path& archivio) { RicaricaArchivio(LeggiArchivio(archivio)); }

void RicaricaArchivio(const std::vector<Cmateriale>& materiali)
{
    Cmateriali& lista = globals::Required(globals::ArchivioMateriali);
    lista.Clear();
    for (const Cmateriale& m : materiali)
        AggiungiMateriale(lista, m);
}

}  // namespace materials
