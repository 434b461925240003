// Reading, choosing and rewriting the material archive files.
#pragma once

#include "projectfiles/recordmateriale.h"

#include <filesystem>
#include <string>
#include <vector>

namespace materials {

// The emptiness test: true when the archive is missing or 0 bytes long. A missing archive
// is created empty, so every archive tested exists afterwards.
bool ArchivioVuoto(const std::filesystem::path& archivio);

// The pair in use: the current names and record while MatArch2008.txt is not empty, else
// the older names and the 24-field record.
struct CoppiaArchivi {
    std::filesystem::path progetto;
    std::filesystem::path generale;
    Tracciato tracciato;
};
CoppiaArchivi CoppiaInUso(const std::filesystem::path& cartella);

// The archive's records in file order, each line read in the layout it holds (27 fields, or
// the older 24); a damaged line is left out. A missing archive has no records.
std::vector<Cmateriale> LeggiArchivio(const std::filesystem::path& archivio);
// The same over the archive's bytes; a last line cut short is reported under `archivio`.
std::vector<Cmateriale> RecordsArchivio(std::string byte, const std::filesystem::path& archivio);

// The archive's bytes holding the records in order, in the layout given.
std::string ByteArchivio(const std::vector<Cmateriale>& materiali, Tracciato tracciato);

// Writes the records to the scratch file Temp.txt. When it cannot be written: the box
// "Impossibile scrivere il File " with its path, the default pointer, and false.
bool ScriviAppoggio(const std::filesystem::path& cartella, const std::vector<Cmateriale>& materiali,
                    Tracciato tracciato);

// The scratch file is copied onto the archive, which takes the copy only once it is whole, so
// the archive is never left half written or missing; the scratch file is deleted. When that
// fails the archive stays as it was, and the box "Impossibile scrivere il File " with the
// archive's path says so: false.
bool SostituisciConAppoggio(const std::filesystem::path& cartella, const std::filesystem::path& archivio);

// Empties globals::ArchivioMateriali and fills it again from the archive, in file order.
void RicaricaArchivio(const std::filesystem::path& archivio);
// The same with the records given, in their order.
void RicaricaArchivio(const std::vector<Cmateriale>& materiali);

}  // namespace materials
