// What the material archives become at a project's opening, worked out on their bytes in
// memory: the reset, then the merge with the project's materials, the reload and the sort,
// as those steps leave the files when each of them goes through.
#pragma once

#include "model/materiali.h"
#include "projectfiles/recordmateriale.h"

#include <array>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace materials {

enum class NomeArchivio { Progetto, Generale, ProgettoPrecedente, GeneralePrecedente };
inline constexpr std::array<NomeArchivio, 4> NomiArchivi = {
    NomeArchivio::Progetto, NomeArchivio::Generale, NomeArchivio::ProgettoPrecedente,
    NomeArchivio::GeneralePrecedente};

// The file name of each archive.
const char* NomeFile(NomeArchivio nome);

// The bytes of each archive file of the folder; nullopt for a missing one.
struct StatoArchivi {
    std::array<std::optional<std::string>, 4> byte;

    std::optional<std::string>& operator[](NomeArchivio nome) { return byte[static_cast<std::size_t>(nome)]; }
    const std::optional<std::string>& operator[](NomeArchivio nome) const
    {
        return byte[static_cast<std::size_t>(nome)];
    }
    bool operator==(const StatoArchivi&) const = default;
};

// The project materials whose description (compared exactly) the archive lacks, in list order.
std::vector<Cmateriale> MancantiIn(const std::vector<Cmateriale>& archivio, const Cmateriali& progetto);

// Sorted by description in character-code order, equal descriptions keeping their order.
void OrdinaPerDescrizione(std::vector<Cmateriale>& materiali);

// The reset: the project archive of the pair in use becomes a copy of its general archive
// (missing when that is missing); a missing MatArch2008.txt is created empty by the test.
StatoArchivi DopoRipristino(StatoArchivi stato);

// The archives after the merge and the sort, and the list globals::ArchivioMateriali then
// holds. The project archive is read as the merge reads it: a last line cut short is
// reported under its name in `cartella`.
struct Fusione {
    StatoArchivi stato;
    std::vector<Cmateriale> archivio;
};
Fusione DopoFusione(StatoArchivi stato, const Cmateriali& progetto, const std::filesystem::path& cartella);

}  // namespace materials
