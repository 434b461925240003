// The material-archive upkeep of a project's opening, which writes the archives only when
// it changes them.
#pragma once

namespace materials {

// Once the project's materials are read into globals::MaterialiEdificio (`materialiLetti`),
// or could not be: the archive files and globals::ArchivioMateriali become what
// RipristinaArchivioMateriali and then, the materials read, ControlloEsistenza leave. When
// that changes no file, nothing is written and only the list is set; otherwise, or when a
// step could fail (a folder that cannot be written, an archive that is no plain readable
// file, a scratch file left over), those routines run in the folder found once.
void ArchiviAllApertura(bool materialiLetti);

}  // namespace materials
