// The main file: the general data of the project, the format version and the code edition,
// one line of seven fields.
#pragma once

#include "projectfiles/fileprogetto.h"

#include <cstdint>
#include <optional>
#include <string>

namespace textio {
class FileSet;
}

namespace projectfiles {

// The program's version as the main file records it: major and minor digits read as one
// number (1.12 gives 112).
int16_t VersioneProgramma();

// What the main file holds.
struct DatiGenerali {
    std::string Comune;
    std::string Provincia;
    std::string Titolo;
    std::string Committente;
    std::string Progettista;
    int16_t Versione = 10;  // a main file without a version field
    int16_t Decreto = 0;
};

// Reads the main file, changing nothing. When the file cannot be opened or is no main file
// (fewer than the five texts, or a field that cannot be read): the box "Impossibile leggere
// il File " with its path, and nullopt.
std::optional<DatiGenerali> LeggiGenerali(const FileProgetto& file);
// Puts them into the general data, the version and the code edition, Csisma::Decreto included.
void ImpostaGenerali(const DatiGenerali& dati);

// Adds the main file to the set; once the set is written, globals::VersioneFile is to become
// VersioneProgramma().
void ScriviGenerali(const FileProgetto& file, textio::FileSet& insieme);

}  // namespace projectfiles
