// The handlers of the command table that are more than one call: the dialogs a command opens over
// the main window with the gates some pass first, the handlers of the command families that
// differ only by a value, and the commands that read the main window's own parts.
#pragma once

#include "calculation/invalidacalcolo.h"
#include "editing/selezioni.h"
#include "editing/selezionepannelli.h"
#include "mainwindow/comandirisultati.h"
#include "mainwindow/finestracomandi.h"
#include "mainwindow/tabellacomandi.h"
#include "model/modostrumento.h"

namespace gestoricomandi {

using mainwindow::FinestraComandi;
using tabellacomandi::Gestore;

// A new instance of the dialog, shown modally over the window.
template <class Dialogo>
void Mostra(FinestraComandi& finestra)
{
    Dialogo(finestra.Genitore()).exec();
}

// The same, only when a node is selected.
template <class Dialogo>
void MostraSuNodi(FinestraComandi& finestra)
{
    if (cad::VerificaSelezioneNodi())
        Mostra<Dialogo>(finestra);
}

// The same, only when a panel is selected.
template <class Dialogo>
void MostraSuPannelli(FinestraComandi& finestra)
{
    if (GestioneMuri::VerificaSelezionePannelli())
        Mostra<Dialogo>(finestra);
}

// 1047: the coordinates of the one selected node.
void ModificaNodo(FinestraComandi& finestra);
// 1205: the copy of the selected panels, when they may be copied.
void CopiaPannelli(FinestraComandi& finestra);
// 1220: the numeric panel input, once the gates let it open.
void PannelloNumerico(FinestraComandi& finestra);
// 1081: the loads of one selected panel in their editor, or the reset of several.
void ModificaCarichi(FinestraComandi& finestra);
// 1174: the I-J ends, or back to the solid walls without the repaint after.
void VediIJ(FinestraComandi& finestra);
// 1200 and 1213: the line chosen in the toolbar list made the active material or storey.
void ScegliMateriale(FinestraComandi& finestra);
void ScegliQuota(FinestraComandi& finestra);

// The colour map of the results of kind `tipoRes` (1221 to 1230, 1240).
Gestore MappaColori(const char* tipoRes, comandirisultati::Mappa mappa);
// The panel tool of `modo` (1203, 1204), armed through its gates.
Gestore ArmaPannelli(globals::ModoStrumento modo);
// The two-node tool of `modo` (1051, 1052, 1055).
Gestore ArmaDueNodi(globals::ModoStrumento modo);
// The rigid-plane command of `modo` (1173, 1196).
Gestore PianoRigido(globals::ModoStrumento modo);
// The selection of panels by `criterio`, picked in its form (1105 to 1107).
Gestore SelezionePer(editing::CriterioSelezione criterio);
// The command of pane 1 to 4 (1216 to 1219).
Gestore Pannello(int pannello);

}  // namespace gestoricomandi
