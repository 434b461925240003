// Reads the layer table of docs/ARCHITECTURE.md and checks the #include lines of a source tree
// against it: a file includes its own folder and folders of lower layers only, and no file of
// lapidara_core includes a Qt header.
#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace livelli {

// Folder name -> layer number, 1 at the top.
using TabellaLivelli = std::map<std::string, int>;

struct Violazione {
    std::filesystem::path file;  // relative to the source root
    int riga = 0;                // 1-based
    std::string motivo;
};

// The rows "| <n> | `folder` `folder` | ... |" that follow the marker comment of the table.
// Throws std::runtime_error when the file cannot be read or holds no table.
TabellaLivelli LeggiTabella(const std::filesystem::path& architettura);

// Every include "folder/..." under `radice` (the src/ folder) that the table does not allow,
// and every include of a folder the table does not list.
std::vector<Violazione> VerificaInclude(const std::filesystem::path& radice,
                                        const TabellaLivelli& tabella);

// Every Qt header included by a file of lapidara_core: the .cpp files that a CMake file under
// `radice` adds to lapidara_core, and every header whose .cpp is not added to lapidara_ui.
std::vector<Violazione> VerificaQtNelCore(const std::filesystem::path& radice);

// The lines of a file; throws std::runtime_error when it cannot be read.
std::vector<std::string> Righe(const std::filesystem::path& file);

// Every .h and .cpp file under `radice`.
std::vector<std::filesystem::path> FileSorgente(const std::filesystem::path& radice);

// "model/globals.h:12: <motivo>", one per line.
std::string Descrivi(const std::vector<Violazione>& violazioni);

}  // namespace livelli
