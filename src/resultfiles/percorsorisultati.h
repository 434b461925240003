// Where the result files lie: beside the open project, under its base name (globals::FileAperto
// less its last four characters) followed by one suffix a file. Every engine takes its paths
// from here; each subsystem keeps the suffixes of the files it writes.
#pragma once

#include "textio/fileset.h"

#include <filesystem>
#include <string_view>

namespace Analisi {

inline constexpr std::string_view RifiutoSenzaPercorso
    = "Per l'elaborazione è necessario prima salvare la struttura.";

// False while the open project has no base name: no path yet, or four characters or fewer.
bool ProgettoConPercorso();

// <base><suffisso>. A project without base name is refused with PassoRifiutato
// (RifiutoSenzaPercorso).
std::filesystem::path FileRisultati(std::string_view suffisso);

// The files of one step, committed together through the project's journal, which opening the
// project completes after a crash. Refused as FileRisultati.
textio::FileSet InsiemeRisultati();

}  // namespace Analisi
