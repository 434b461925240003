// The modelling commands of the Nodi, Pannelli and Carichi menus that decide or change something
// themselves: their preconditions, the tool modes they arm, the deletions, the reversal of panels
// and the reset of panel loads. The dialogs they open are handed down by the main window, which
// owns the forms; a dialog not built yet is an empty function.
#pragma once

#include "model/modostrumento.h"

#include <cstdint>
#include <functional>

struct Cpannello;

namespace editing {

using Apri = std::function<void()>;

// The dialogs the panel tools open when something they need is missing.
struct DialoghiMancanti {
    Apri quote;       // FrmQuote: no active storey
    Apri spessore;    // FrmSpessore: no active thickness
    Apri materiali;   // frmmateriali: no active material
    Apri fondazione;  // FrmFondazione: storey 1 without blinding width
};

// 1047: mode 1; the position of the one selected node, 0 (after the refusal) otherwise.
int32_t NodoDaModificare();

// 1048: mode 2; the selected nodes deleted after the question, unless a panel uses one.
void CancellaNodi();

// 1051, 1052, 1055: mode 5, 6 or 9 for two picks, nothing selected; 5 and 9 switch the walls to
// wire frame, keeping the solid setting to restore.
void ArmaDueNodi(globals::ModoStrumento modo);

// 1203 (single, mode 201) and 1204 (consecutive, mode 202): the gates of active storey,
// thickness, material and blinding width, in that order; true when the tool is armed, with only
// the active storey's panels visible, in wire frame, nothing selected.
bool ArmaPannelli(globals::ModoStrumento modo, const DialoghiMancanti& dialoghi);

// 1220: the active-storey and blinding-width gates; true when the numeric dialog may open.
bool PuoInserirePannelloNumerico(const DialoghiMancanti& dialoghi);

// 1205: mode 203 and a new chain; true when a panel is selected.
bool PuoCopiarePannelli();

// 1208: the selected panels of every storey deleted after the question.
void CancellaPannelli();

// A panel's end nodes exchanged, its opening mirrored to stay where it is.
void Rovescia(Cpannello& pannello);

// 1215: the selected panels reversed after the question, each opening mirrored to stay where it
// is; every unselected panel running strictly opposite to a reversed one is reversed with it.
void InvertiIJ();

// 1081: one selected panel opens the load editor; several have their loads emptied after the
// question.
void ModificaCarichiPannelli(const Apri& editorCarichi);

}  // namespace editing
