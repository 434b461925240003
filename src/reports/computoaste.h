// The member take-off: a list of members with their end nodes, section, material, length,
// volume and weight, its three summary lines, and its export as the RTF table
// <base>Computo.rtf. Nothing in the program fills the list yet.
#pragma once

#include <array>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace reports {

struct RigaComputo {
    std::string asta;                 // the member
    std::array<std::string, 7> voci;  // INI, FIN, SEZ, MAT, length, volume (cm³), weight (daN)
};

struct ComputoAste {
    std::vector<RigaComputo> righe;
    double volume = 0;  // cm³
    double peso = 0;    // daN
};

// The three summary lines, in the order shown.
std::string EtichettaAste(const ComputoAste& computo);
std::string EtichettaVolume(const ComputoAste& computo);
std::string EtichettaPeso(const ComputoAste& computo);

// Writes the table as <base>Computo.rtf and has the desktop open it; the path, or nullopt
// after the box "Non è possibile salvare il file in formato rtf." titled "ERRORE".
std::optional<std::filesystem::path> EsportaComputoRtf(const ComputoAste& computo);

// The spreadsheet export: no spreadsheet program is reached from here, so it fails with its box.
void EsportaComputoFoglio();

}  // namespace reports
