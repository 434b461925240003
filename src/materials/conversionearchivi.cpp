/*
 * Converts the older archives by reading their records, filling in the fields they lack and
 * writing the result through the support file. Once a current archive holds materials, a further
 * call leaves it alone.
 */
#include "materials/conversionearchivi.h"

#include "projectfiles/cartellaarchivi.h"
#include "projectfiles/filearchivio.h"

#include <system_error>
#include <vector>

namespace materials {

namespace fs = std::filesystem;

namespace {

Cmateriale Convertito(Cmateriale m)
{
    m.TipoCategoria = "Categoria I";
    m.Malta = "A prestazione garantita";
    m.Esecuzione = "1 - Personale qualificato";
    // Levels 1, 2 and 3 are kept; 0 or 4, for example, becomes 1.
    if (m.LivelloConoscenza < 1 || m.LivelloConoscenza > 3)
        m.LivelloConoscenza = 1;
    return m;
}

// False when the current archive could not be written.
bool Converti(const fs::path& cartella, const char* precedente, const char* corrente)
{
    std::error_code ec;
    // Having nothing to convert counts as success. The error code keeps the file test from
    // throwing.
    if (!ArchivioVuoto(cartella / corrente) || !fs::is_regular_file(cartella / precedente, ec))
        return true;
    std::vector<Cmateriale> records;
    for (const Cmateriale& m : LeggiArchivio(cartella / precedente))
        records.push_back(Convertito(m));
    return ScriviAppoggio(cartella, records, Tracciato::Corrente) &&
           SostituisciConAppoggio(cartella, cartella / corrente);
}

}  // namespace

void CreaMat2008(const fs::path& cartella)
{
    // The general archive is tried unless writing the project's failed.
    if (Converti(cartella, NomeArchivioProgettoPrecedente, NomeArchivioProgetto))
        Converti(cartella, NomeArchivioGeneralePrecedente, NomeArchivioGenerale);
}

}  // namespace materials
