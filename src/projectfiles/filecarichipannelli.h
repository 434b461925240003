// <base>.muc2008: the loads applied to the panels, in groups of one load case on one panel:
// a header ("Carico1" ... "Carico8", count) and one line per application (storey and panel
// by position, base-load key, eccentricity sign, floor width). The older <base>.muc has no
// floor width.
#pragma once

#include "projectfiles/fileprogetto.h"

namespace textio {
class FileSet;
}

namespace projectfiles {

// The file of applied loads a reading takes: <base>.muc2008, or the older <base>.muc as
// FileDellaCoppia chooses.
std::filesystem::path FileCarichiPannelliLetto(const FileProgetto& file);

// Appends every application to its panel's list Carico<k> (the storeys and panels have just
// been read), from FileCarichiPannelliLetto: the older <base>.muc with floor width 1. An
// application naming no storey or panel of the model is left out (silently when the storey or
// panel file lost it); a header of no load case is skipped with its lines; a header that
// cannot be read ends the file.
void LeggiCarichiPannelli(const FileProgetto& file);

// Writes <base>.muc2008, then deletes <base>.muc when any application exists and empties
// it when none does. Stops at the first file it cannot write, <base>.muc being tried first,
// so <base>.muc keeps its applications until <base>.muc2008 is written.
void ScriviCarichiPannelli(const FileProgetto& file, textio::FileSet& insieme);

}  // namespace projectfiles
