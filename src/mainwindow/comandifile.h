// The commands of the File menu and the opening of a project named on the command line.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

class FinestraPrincipale;

namespace comandifile {

// New and Open, when the project has unsaved changes: "Registrare il disegno ?". False when the user
// cancels, or answers Yes and then does not save.
bool ConfermaAbbandono(FinestraPrincipale& finestra);

// 57600: a new empty model, no path, no active storey, material or tool; the status bar and
// the toolbar lists showing it.
void Nuovo(FinestraPrincipale& finestra);

// 57601: a .mur project chosen in the open dialog, read into the model.
void Apri(FinestraPrincipale& finestra);

// The project at `percorso` (quotes around it dropped, made absolute), read without any dialog.
void ApriFile(FinestraPrincipale& finestra, std::string percorso);

// 57603: the whole file set written under the project path, or Save As without one; over a
// project opened from damaged files only after projectfiles::SalvataggioConsentito. True
// when the project was written.
bool Salva(FinestraPrincipale& finestra);

// 57604: the file set written under a path chosen in the save dialog (".mur" appended when the
// name does not end in it); under a new name the project has no results until calculated,
// under its own name it asks as Salva does. True when written; a cancelled dialog, or No to
// that question, changes nothing.
bool SalvaConNome(FinestraPrincipale& finestra);

// 1021: a drawing without entities (the DXF header and tables) under a path chosen in the
// save dialog, then the offer to open it. A file that cannot be written is named in a box.
void CreaDxf();

// 1022: the path of the picture of the view, chosen in the save dialog ("Bitmap(*.bmp)"),
// which proposes the project path followed by ".bmp" ("*.bmp" without a project, nothing for a
// path already ending in ".bmp"). Nothing when cancelled.
std::optional<std::filesystem::path> SceltaImmagineBmp();

}  // namespace comandifile
