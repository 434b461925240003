#include "projectfiles/filearchivio.h"

#include "model/globals.h"
#include "platform/messageboxes.h"
#include "projectfiles/cartellaarchivi.h"
#include "projectfiles/esito.h"
#include "projectfiles/righe.h"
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
    return ec || size == 0;
}

CoppiaArchivi CoppiaInUso(const fs::path& cartella)
{
    if (ArchivioVuoto(cartella / NomeArchivioProgetto))
        return {cartella / NomeArchivioProgettoPrecedente, cartella / NomeArchivioGeneralePrecedente,
                Tracciato::Precedente};
    return {cartella / NomeArchivioProgetto, cartella / NomeArchivioGenerale, Tracciato::Corrente};
}

std::vector<Cmateriale> LeggiArchivio(const fs::path& archivio)
{
    std::vector<Cmateriale> materiali;
    std::error_code ec;
    if (!fs::is_regular_file(archivio, ec))
        return materiali;
    try {
        projectfiles::Righe righe = projectfiles::Righe::DaFile(archivio);
        while (!righe.Finite()) {
            textio::RecordReader riga = righe.Prossima();
            const std::optional<Tracciato> tracciato = TracciatoDellaRiga(riga);
            if (!tracciato)
                continue;  // a damaged record: the others are still read
            try {
                materiali.push_back(LeggiMateriale(riga, *tracciato));
            } catch (const textio::RecordError&) {
            }
        }
    } catch (const textio::FileError&) {
        // Unreadable: no records.
    }
    return materiali;
}

bool ScriviAppoggio(const fs::path& cartella, const std::vector<Cmateriale>& materiali, Tracciato tracciato)
{
    textio::RecordWriter w;
    for (const Cmateriale& m : materiali)
        ScriviMateriale(w, m, tracciato);
    try {
        w.SaveAs(cartella / NomeFileAppoggio);
        return true;
    } catch (const textio::FileError& e) {
        platform::ShowMessage(e.what(), platform::ButtonSet::Ok, platform::Icon::Exclamation);
        projectfiles::ImpostaPuntatore(platform::Pointer::Default);
        return false;
    }
}

bool SostituisciConAppoggio(const fs::path& cartella, const fs::path& archivio)
{
    std::error_code ec;
    fs::rename(cartella / NomeFileAppoggio, archivio, ec);
    if (!ec)
        return true;
    fs::remove(cartella / NomeFileAppoggio, ec);
    platform::ShowMessage(textio::FileError("Impossibile scrivere il File ", archivio).what(), platform::ButtonSet::Ok,
                          platform::Icon::Exclamation);
    projectfiles::ImpostaPuntatore(platform::Pointer::Default);
    return false;
}

void RicaricaArchivio(const fs::path& archivio)
{
    Cmateriali& lista = globals::Required(globals::ArchivioMateriali);
    lista.Clear();
    for (const Cmateriale& m : LeggiArchivio(archivio))
        AggiungiMateriale(lista, m);
}

}  // namespace materials
