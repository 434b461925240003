/*
 * Computes the reset and the merge by value: each takes a copy of the archives' state, picks the
 * pair of archives and the record layout to work on, and returns the changed copy. The pair is
 * chosen by an emptiness test that itself changes the state, so the order of the steps matters.
 * The merge and the sort each choose their own pair, and the two choices can differ in general
 * archive and in layout.
 */
#include "projectfiles/statoarchivi.h"

#include "projectfiles/cartellaarchivi.h"
#include "projectfiles/filearchivio.h"

#include <algorithm>

namespace materials {
namespace {

// The emptiness test: a missing archive is created empty.
bool Vuoto(StatoArchivi& stato, NomeArchivio nome)
{
    // A reference, so that filling a missing archive below changes the caller's state.
    std::optional<std::string>& byte = stato[nome];
    // From here on the archive counts as present, and CopiaSeAssente will no longer copy over it.
    if (!byte)
        byte.emplace();
    return byte->empty();
}

// A copy that never replaces an existing file; a missing source copies nothing.
void CopiaSeAssente(StatoArchivi& stato, NomeArchivio da, NomeArchivio a)
{
    if (!stato[a])
        stato[a] = stato[da];
}

// In the merge the two archives may come from different generations; the layout then follows the
// general one.
struct Coppia {
    NomeArchivio progetto;
    NomeArchivio generale;
    Tracciato tracciato;
};

Coppia CoppiaInUso(StatoArchivi& stato)
{
    // The project archive alone decides: the general archive of the chosen pair may still be
    // missing.
    if (Vuoto(stato, NomeArchivio::Progetto))
        return {NomeArchivio::ProgettoPrecedente, NomeArchivio::GeneralePrecedente, Tracciato::Precedente};
    return {NomeArchivio::Progetto, NomeArchivio::Generale, Tracciato::Corrente};
}

// The merge's own pair: the project archive by the first test, the general one and the
// record by a test of its own.
Coppia CoppiaDellaFusione(StatoArchivi& stato)
{
    // Both tests run whatever the first one finds, so both current archives exist afterwards. With
    // a filled Progetto and an empty Generale the result is Progetto, GeneralePrecedente and the
    // Precedente layout.
    const NomeArchivio progetto =
        Vuoto(stato, NomeArchivio::Progetto) ? NomeArchivio::ProgettoPrecedente : NomeArchivio::Progetto;
    if (Vuoto(stato, NomeArchivio::Generale))
        return {progetto, NomeArchivio::GeneralePrecedente, Tracciato::Precedente};
    return {progetto, NomeArchivio::Generale, Tracciato::Corrente};
}

bool Contiene(const std::vector<Cmateriale>& archivio, const std::string& descr)
{
    return std::any_of(archivio.begin(), archivio.end(), [&](const Cmateriale& m) { return m.descr == descr; });
}

}  // namespace

const char* NomeFile(NomeArchivio nome)
{
    // Indexed by the enumerator's value: the names must stay in the order of NomeArchivio.
    static constexpr std::array<const char*, 4> nomi = {NomeArchivioProgetto, NomeArchivioGenerale,
                                                        NomeArchivioProgettoPrecedente,
                                                        NomeArchivioGeneralePrecedente};
    return nomi[static_cast<std::size_t>(nome)];
}

std::vector<Cmateriale> MancantiIn(const std::vector<Cmateriale>& archivio, const Cmateriali& progetto)
{
    std::vector<Cmateriale> mancanti;
    // Compared with the archive only, not with those already gathered: two project materials
    // sharing a description it lacks are both added.
    for (const auto& m : progetto)
        if (!Contiene(archivio, m->descr))
            mancanti.push_back(*m);
    return mancanti;
}

void OrdinaPerDescrizione(std::vector<Cmateriale>& materiali)
{
    std::stable_sort(materiali.begin(), materiali.end(),
                     [](const Cmateriale& a, const Cmateriale& b) { return a.descr < b.descr; });
}

StatoArchivi DopoRipristino(StatoArchivi stato)
{
    // Chosen before the copy, since the copy can change whether the project archive is empty.
    const Coppia coppia = CoppiaInUso(stato);
    stato[coppia.progetto] = stato[coppia.generale];
    return stato;
}

Fusione DopoFusione(StatoArchivi stato, const Cmateriali& progetto, const std::filesystem::path& cartella)
{
    const Coppia fusione = CoppiaDellaFusione(stato);
    const std::filesystem::path file = cartella / NomeFile(fusione.progetto);
    // A missing archive is read as an empty one.
    const std::vector<Cmateriale> archivio = RecordsArchivio(stato[fusione.progetto].value_or(""), file);
    std::vector<Cmateriale> unione = MancantiIn(archivio, progetto);
    unione.insert(unione.end(), archivio.begin(), archivio.end());
    // Before the merged bytes are stored, so that a missing general archive receives the project
    // archive as it was before the merge.
    CopiaSeAssente(stato, fusione.progetto, fusione.generale);
    stato[fusione.progetto] = ByteArchivio(unione, fusione.tracciato);

    // The reload reads back what was written; the sort rewrites the archive of the pair in use.
    std::vector<Cmateriale> lista = RecordsArchivio(*stato[fusione.progetto], file);
    OrdinaPerDescrizione(lista);
    // Tested again on the merged state: after a merge into a filled Progetto in the Precedente
    // layout, the sort rewrites it in the Corrente one, unless the merge left it with no bytes.
    const Coppia ordine = CoppiaInUso(stato);
    stato[ordine.progetto] = ByteArchivio(lista, ordine.tracciato);
    // Still needed when the merge paired ProgettoPrecedente with Generale: a missing
    // GeneralePrecedente is filled only here, with the sorted list.
    CopiaSeAssente(stato, ordine.progetto, ordine.generale);
    return {std::move(stato), std::move(lista)};
}

}  // namespace materials
