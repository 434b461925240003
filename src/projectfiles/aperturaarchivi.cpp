#include "projectfiles/aperturaarchivi.h"

#include "model/globals.h"
#include "projectfiles/archivi.h"
#include "projectfiles/filearchivio.h"
#include "projectfiles/statoarchivi.h"
#include "textio/files.h"

#include <system_error>

namespace materials {
namespace {

namespace fs = std::filesystem;

fs::file_type Tipo(const fs::path& file)
{
    std::error_code ec;
    return fs::symlink_status(file, ec).type();
}

// The archives' bytes when every step of the upkeep is sure to go through as worked out in
// memory: files can be created in the folder, there is no scratch file, and each archive is
// missing or a plain file that reads.
std::optional<StatoArchivi> StatoSicuro(const PostoArchivi& posto)
{
    if ((posto.spedita && !CartellaScrivibile(posto.cartella)) ||
        Tipo(posto.cartella / NomeFileAppoggio) != fs::file_type::not_found)
        return std::nullopt;
    StatoArchivi stato;
    for (const NomeArchivio nome : NomiArchivi) {
        const fs::path file = posto.cartella / NomeFile(nome);
        const fs::file_type tipo = Tipo(file);
        if (tipo == fs::file_type::not_found)
            continue;
        if (tipo != fs::file_type::regular)
            return std::nullopt;
        try {
            stato[nome] = textio::ReadFileBytes(file);
        } catch (const textio::FileError&) {
            return std::nullopt;
        }
    }
    return stato;
}

// True when the upkeep would leave every archive file as it is; then globals::ArchivioMateriali
// is set as the upkeep sets it.
bool ArchiviGiaInOrdine(const PostoArchivi& posto, bool materialiLetti)
{
    const std::optional<StatoArchivi> prima = StatoSicuro(posto);
    if (!prima)
        return false;
    const StatoArchivi ripristinato = DopoRipristino(*prima);
    if (!materialiLetti)
        return ripristinato == *prima;
    const Fusione fusione =
        DopoFusione(ripristinato, globals::Required(globals::MaterialiEdificio), posto.cartella);
    if (fusione.stato != *prima)
        return false;
    RicaricaArchivio(fusione.archivio);
    return true;
}

}  // namespace

void ArchiviAllApertura(bool materialiLetti)
{
    const std::optional<PostoArchivi> posto = TrovaCartellaArchivi();
    if (!posto || ArchiviGiaInOrdine(*posto, materialiLetti))
        return;
    RipristinaArchivioMateriali(*posto);
    if (materialiLetti)
        ControlloEsistenza(*posto);
}

}  // namespace materials
